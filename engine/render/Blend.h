#pragma once
#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velmo {

// The pixel arithmetic of the software blitters, shared by the sprite and the UI blitter so that both
// cover the same pixels and round the same way: a picture has the same pixels whichever draws it.
// Colours are premultiplied ARGB.
class Blend {
public:
    // d * inv / 255 per channel, rounded, two channels at a time.
    static uint32_t ScaleInv(uint32_t d, uint32_t inv) {
        uint32_t rb = (d & 0x00FF00FFu) * inv;
        uint32_t ag = ((d >> 8) & 0x00FF00FFu) * inv;
        rb = ((rb + 0x00800080u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        ag = ((ag + 0x00800080u + ((ag >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        return rb | (ag << 8);
    }

    // Premultiplied source over destination.
    static void Over(uint32_t& d, uint32_t s) {
        const uint32_t sa = s >> 24;
        if (sa == 0) return;
        if (sa == 255) {
            d = s;
            return;
        }
        d = s + ScaleInv(d, 255 - sa);
    }

    // A 0..1 factor as 0..256, for the modulations below.
    static uint32_t Factor(float f) {
        return static_cast<uint32_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 256.0f));
    }

    // Every channel times m / 256 (m from Factor): a fade.
    static uint32_t Fade(uint32_t s, uint32_t m) {
        const uint32_t rb = (((s & 0x00FF00FFu) * m) >> 8) & 0x00FF00FFu;
        const uint32_t ag = ((((s >> 8) & 0x00FF00FFu) * m) >> 8) & 0x00FF00FFu;
        return rb | (ag << 8);
    }

    // A factor per channel (from Factor, the tint's alpha folded into its colour factors): a tint.
    struct Tint {
        uint32_t ma, mr, mg, mb;
        explicit Tint(Color t)
            : ma(Factor(t.a)), mr(Factor(t.r * t.a)), mg(Factor(t.g * t.a)), mb(Factor(t.b * t.a)) {}
        uint32_t operator()(uint32_t s) const {
            return ((((s >> 24) * ma) >> 8) << 24) | (((((s >> 16) & 0xFF) * mr) >> 8) << 16) |
                   (((((s >> 8) & 0xFF) * mg) >> 8) << 8) | (((s & 0xFF) * mb) >> 8);
        }
    };

    // Pixels [first, last) whose centres p + 0.5 satisfy lo <= p + 0.5 < hi, clipped to [0, size).
    static void CoveredRange(float lo, float hi, int size, int& first, int& last) {
        first = std::max(0, static_cast<int>(std::ceil(lo - 0.5f)));
        last = std::min(size, static_cast<int>(std::ceil(hi - 0.5f)));
    }
};

} // namespace velmo
