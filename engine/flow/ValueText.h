#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmo {

// Text forms of variable values that never depend on the process locale: saves, substitution and
// universal values all read what these write. Booleans are "True"/"False" (read in any case), floats the
// shortest text that reads back to the same float.
class ValueText {
public:
    static std::string FormatBool(bool v) { return v ? "True" : "False"; }
    static std::string FormatInt(int32_t v);
    static std::string FormatFloat(float v);

    // Whole-text parses (surrounding blanks allowed); nothing on malformed or out-of-range text.
    static std::optional<bool> ParseBool(std::string_view text);
    static std::optional<int32_t> ParseInt(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
};

} // namespace velmo
