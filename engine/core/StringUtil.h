#pragma once
#include <string>
#include <string_view>

namespace velmo {

// ASCII text helpers for names, tags and table cells. They never depend on the process locale, and bytes
// outside ASCII (UTF-8 text) pass through unchanged.
class StringUtil {
public:
    // A-Z as a-z.
    static std::string Lower(std::string_view text);
    // Without the leading and trailing `blanks` (spaces and tabs unless given).
    static std::string_view Trim(std::string_view text, std::string_view blanks = " \t");
    // Ordinal comparison ignoring ASCII case (message names, keys).
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
};

} // namespace velmo
