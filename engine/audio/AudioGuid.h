#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmo {

// The 16-byte identifier of an audio event. Written "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" (braces and
// dashes optional, any case); the bytes are the hex digits in reading order. All zero means none.
struct AudioGuid {
    std::array<uint8_t, 16> bytes{};

    static std::optional<AudioGuid> Parse(std::string_view text);
    std::string ToString() const;
    bool IsNull() const;

    friend bool operator==(const AudioGuid&, const AudioGuid&) = default;
    friend auto operator<=>(const AudioGuid&, const AudioGuid&) = default;
};

} // namespace velmo
