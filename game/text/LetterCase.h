#pragma once
#include <string>
#include <string_view>

namespace velmo {

// Letter case on UTF-8 text, code point by code point and never inside a rich-text tag: Latin (with
// Latin-1 and Latin Extended-A), Greek and Cyrillic letters change; everything else stays.
class LetterCase {
public:
    static std::string Upper(std::string_view text);
    static std::string Lower(std::string_view text);
    // The first letter shown upper case, the rest as it is.
    static std::string Capitalise(std::string_view text);
};

} // namespace velmo
