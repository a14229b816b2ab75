#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmo::nrbf {

// UTF-8 rules shared by the reader and the writer, so both agree on what a valid string or char is.
class NrbfText {
public:
    // Well-formed UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
    static bool IsValidUtf8(std::string_view text);
    // Bytes of the UTF-8 sequence that starts with this lead byte, or 0 when it cannot start one.
    static size_t SequenceLength(uint8_t lead);
    // Decodes one complete sequence; false when it is not a valid char (a BMP code point, no surrogate).
    static bool DecodeChar(std::string_view bytes, char16_t& out);
    static bool IsValidChar(char16_t c) { return c < 0xD800 || c > 0xDFFF; }
    static void AppendChar(std::string& out, char16_t c);
};

} // namespace velmo::nrbf
