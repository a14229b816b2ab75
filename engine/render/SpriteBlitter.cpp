#include "engine/render/SpriteBlitter.h"

#include "engine/render/Blend.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

namespace velmo {

namespace {

// How a texel is modulated before blending, chosen once per blit: Plain, Fade or Blend::Tint.
struct Plain {
    uint32_t operator()(uint32_t s) const { return s; }
};
struct Fade { // same factor on every channel (white tint, alpha below 1)
    uint32_t m;
    uint32_t operator()(uint32_t s) const { return Blend::Fade(s, m); }
};

// Texel index under each covered pixel centre of one axis.
inline void AxisTable(float origin, float step, int texels, int first, int last, std::vector<int>& out) {
    out.resize(static_cast<size_t>(std::max(0, last - first)));
    for (int p = first; p < last; ++p) {
        int t = static_cast<int>(std::floor((static_cast<float>(p) + 0.5f - origin) / step));
        out[static_cast<size_t>(p - first)] = std::clamp(t, 0, texels - 1);
    }
}

template <class Mod>
void BlitAxisAligned(FrameBuffer& frame, const Texture& tex, PixelRect rect, const TexelToFrame& m, Mod mod) {
    const float x0 = m.ox, x1 = m.ox + m.dux * static_cast<float>(rect.w);
    const float y0 = m.oy, y1 = m.oy + m.dvy * static_cast<float>(rect.h);
    int fx0, fx1, fy0, fy1;
    Blend::CoveredRange(std::min(x0, x1), std::max(x0, x1), frame.Width(), fx0, fx1);
    Blend::CoveredRange(std::min(y0, y1), std::max(y0, y1), frame.Height(), fy0, fy1);
    if (fx0 >= fx1 || fy0 >= fy1) return;
    thread_local std::vector<int> cols, rows;
    AxisTable(m.ox, m.dux, rect.w, fx0, fx1, cols);
    AxisTable(m.oy, m.dvy, rect.h, fy0, fy1, rows);
    const int n = fx1 - fx0;
    const int* col = cols.data();
    for (int y = fy0; y < fy1; ++y) {
        const uint32_t* src = tex.Row(rect.y + rows[static_cast<size_t>(y - fy0)]) + rect.x;
        uint32_t* dst = frame.Pixels() + static_cast<size_t>(y) * frame.Width() + fx0;
        for (int i = 0; i < n; ++i)
            if (const uint32_t t = src[col[i]])
                Blend::Over(dst[i], mod(t)); // premultiplied: 0 is fully clear
    }
}

template <class Mod>
void BlitGeneral(FrameBuffer& frame, const Texture& tex, PixelRect rect, const TexelToFrame& m, Mod mod) {
    const float det = m.dux * m.dvy - m.duy * m.dvx;
    if (std::fabs(det) < 1e-12f) return;
    const float w = static_cast<float>(rect.w), h = static_cast<float>(rect.h);
    const float xs[4] = {m.ox, m.ox + m.dux * w, m.ox + m.dvx * h, m.ox + m.dux * w + m.dvx * h};
    const float ys[4] = {m.oy, m.oy + m.duy * w, m.oy + m.dvy * h, m.oy + m.duy * w + m.dvy * h};
    int fx0, fx1, fy0, fy1;
    Blend::CoveredRange(*std::min_element(xs, xs + 4), *std::max_element(xs, xs + 4), frame.Width(), fx0,
                        fx1);
    Blend::CoveredRange(*std::min_element(ys, ys + 4), *std::max_element(ys, ys + 4), frame.Height(), fy0,
                        fy1);
    // Inverse map: frame -> texel.
    const float iux = m.dvy / det, iuy = -m.dvx / det;
    const float ivx = -m.duy / det, ivy = m.dux / det;
    for (int y = fy0; y < fy1; ++y) {
        const float py = static_cast<float>(y) + 0.5f - m.oy;
        uint32_t* dst = frame.Pixels() + static_cast<size_t>(y) * frame.Width();
        for (int x = fx0; x < fx1; ++x) {
            const float px = static_cast<float>(x) + 0.5f - m.ox;
            const float u = iux * px + iuy * py;
            const float v = ivx * px + ivy * py;
            if (!(u >= 0 && u < w && v >= 0 && v < h)) continue;
            const int ui = std::min(rect.w - 1, static_cast<int>(u));
            const int vi = std::min(rect.h - 1, static_cast<int>(v));
            Blend::Over(dst[x], mod(tex.Row(rect.y + vi)[rect.x + ui]));
        }
    }
}

template <class Mod>
void BlitWith(FrameBuffer& frame, const Texture& tex, PixelRect rect, const TexelToFrame& m, Mod mod) {
    const bool aligned = std::fabs(m.duy) < 1e-6f && std::fabs(m.dvx) < 1e-6f;
    // Modulate each texel once, not once per frame pixel, when the sprite is drawn at least as large as
    // its texels (a zoomed pixel-art sprite covers each texel with several frame pixels).
    const float covered = std::fabs(m.dux * m.dvy - m.duy * m.dvx);
    if constexpr (!std::is_same_v<Mod, Plain>) {
        if (covered >= 1.0f) {
            thread_local Texture scratch(1, 1);
            if (scratch.Width() < rect.w || scratch.Height() < rect.h)
                scratch = Texture(std::max(scratch.Width(), rect.w), std::max(scratch.Height(), rect.h));
            for (int y = 0; y < rect.h; ++y) {
                const uint32_t* src = tex.Row(rect.y + y) + rect.x;
                uint32_t* dst = scratch.Pixels() + static_cast<size_t>(y) * scratch.Width();
                for (int x = 0; x < rect.w; ++x)
                    dst[x] = src[x] ? mod(src[x]) : 0;
            }
            const PixelRect local{0, 0, rect.w, rect.h};
            if (aligned)
                BlitAxisAligned(frame, scratch, local, m, Plain{});
            else
                BlitGeneral(frame, scratch, local, m, Plain{});
            return;
        }
    }
    if (aligned)
        BlitAxisAligned(frame, tex, rect, m, mod);
    else
        BlitGeneral(frame, tex, rect, m, mod);
}

} // namespace

uint32_t SpriteBlitter::Premultiply(Color c) {
    auto ch = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    return (ch(a) << 24) | (ch(c.r * a) << 16) | (ch(c.g * a) << 8) | ch(c.b * a);
}

void SpriteBlitter::Blit(FrameBuffer& frame, const Texture& texture, PixelRect rect, const TexelToFrame& map,
                         Color tint) {
    if (rect.w <= 0 || rect.h <= 0 || rect.x < 0 || rect.y < 0 || rect.x + rect.w > texture.Width() ||
        rect.y + rect.h > texture.Height())
        return;
    const Blend::Tint mod(tint);
    if (mod.ma == 0) return;
    if (mod.ma == 256 && mod.mr == 256 && mod.mg == 256 && mod.mb == 256)
        BlitWith(frame, texture, rect, map, Plain{});
    else if (mod.mr == mod.ma && mod.mg == mod.ma && mod.mb == mod.ma)
        BlitWith(frame, texture, rect, map, Fade{mod.ma});
    else
        BlitWith(frame, texture, rect, map, mod);
}

void SpriteBlitter::FillRect(FrameBuffer& frame, float x0, float y0, float x1, float y1, Color color) {
    const uint32_t p = Premultiply(color);
    if ((p >> 24) == 0) return;
    int fx0, fx1, fy0, fy1;
    Blend::CoveredRange(std::min(x0, x1), std::max(x0, x1), frame.Width(), fx0, fx1);
    Blend::CoveredRange(std::min(y0, y1), std::max(y0, y1), frame.Height(), fy0, fy1);
    for (int y = fy0; y < fy1; ++y) {
        uint32_t* dst = frame.Pixels() + static_cast<size_t>(y) * frame.Width();
        for (int x = fx0; x < fx1; ++x)
            Blend::Over(dst[x], p);
    }
}

} // namespace velmo
