#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmo {

// Linear RGBA in 0..1, as content and tweens use it.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // 0xAARRGGBB with each channel clamped and rounded.
    uint32_t ToArgb() const;
    static Color FromArgb(uint32_t argb);
    // "#RRGGBB" or "#RRGGBBAA"; nullopt when malformed.
    static std::optional<Color> FromHex(std::string_view hex);
    std::string ToHex() const;
};

} // namespace velmo
