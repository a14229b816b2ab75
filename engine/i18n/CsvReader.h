#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// Comma-separated values as spreadsheets export them: fields may be quoted, a quote inside a quoted field
// is doubled, quoted fields may hold commas and line breaks, lines end in LF or CRLF. Strict: a stray
// quote, an unterminated field, text that is not UTF-8, or a table over the limits is an error naming the
// line.
class CsvReader {
public:
    struct Limits {
        size_t maxRows = 100000;
        size_t maxColumns = 256;
        size_t maxFieldBytes = 64 * 1024;
    };
    using Table = std::vector<std::vector<std::string>>;

    static bool Parse(std::string_view text, Table& rows, std::string& error) {
        return Parse(text, rows, error, Limits{});
    }
    static bool Parse(std::string_view text, Table& rows, std::string& error, const Limits& limits);
    static bool IsValidUtf8(std::string_view text);
    // Quotes a field when it needs it (commas, quotes, line breaks, edge spaces).
    static std::string Escape(std::string_view field);
};

} // namespace velmo
