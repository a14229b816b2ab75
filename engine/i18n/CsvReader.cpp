#include "engine/i18n/CsvReader.h"

#include <cstdint>

namespace velmo {

bool CsvReader::IsValidUtf8(std::string_view s) {
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        auto c = static_cast<unsigned char>(s[i]);
        size_t len = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + len > n) return false;
        for (size_t k = 1; k < len; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // No overlong forms, no surrogates, nothing past U+10FFFF.
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
            cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

bool CsvReader::Parse(std::string_view text, Table& rows, std::string& error, const Limits& limits) {
    rows.clear();
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3); // byte-order mark
    if (!IsValidUtf8(text)) {
        error = "the text is not UTF-8";
        return false;
    }
    size_t line = 1;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;    // inside a quoted field
    bool wasQuoted = false; // the current field was quoted (only a separator may follow its end)
    bool rowStarted = false;
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(line) + ": " + what;
        rows.clear();
        return false;
    };
    auto endField = [&]() -> bool {
        if (row.size() >= limits.maxColumns) return false;
        row.push_back(std::move(field));
        field.clear();
        wasQuoted = false;
        return true;
    };
    auto endRow = [&]() -> bool {
        if (!endField()) return false;
        // A line with nothing on it is no row.
        if (!(row.size() == 1 && row[0].empty() && !rowStarted)) rows.push_back(std::move(row));
        row.clear();
        rowStarted = false;
        return rows.size() <= limits.maxRows;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                    wasQuoted = true;
                }
            } else {
                if (c == '\n') ++line;
                field += c;
            }
        } else if (c == '"') {
            if (!field.empty() || wasQuoted) return fail("a quote inside an unquoted field");
            quoted = true;
            rowStarted = true;
        } else if (c == ',') {
            rowStarted = true;
            if (!endField()) return fail("more than " + std::to_string(limits.maxColumns) + " columns");
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        } else if (c == '\n') {
            if (!endRow()) return fail("too many rows or columns");
            ++line;
        } else {
            if (wasQuoted) return fail("text after the closing quote of a field");
            field += c;
            rowStarted = true;
        }
        if (field.size() > limits.maxFieldBytes) return fail("a field longer than the limit");
    }
    if (quoted) return fail("a quoted field is never closed");
    if (!field.empty() || wasQuoted || !row.empty() || rowStarted)
        if (!endRow()) return fail("too many rows or columns");
    return true;
}

std::string CsvReader::Escape(std::string_view field) {
    // A byte-order mark opening the first field of a text would be taken for the text's own and dropped.
    bool needs = field.find_first_of(",\"\r\n") != std::string_view::npos ||
                 (!field.empty() && (field.front() == ' ' || field.back() == ' ')) ||
                 field.substr(0, 3) == "\xEF\xBB\xBF";
    if (!needs) return std::string(field);
    std::string out = "\"";
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

} // namespace velmo
