#include "engine/render/SpriteShading.h"

#include "engine/render/Blend.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/FrameShaders.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velmo {

namespace {

Texture& ScratchTexture(int w, int h) {
    thread_local Texture scratch(1, 1);
    if (scratch.Width() < w || scratch.Height() < h)
        scratch = Texture(std::max(scratch.Width(), w), std::max(scratch.Height(), h));
    return scratch;
}

// The sprite's texels through a filter, then blitted as usual (the tint still applies).
template <class F>
void BlitFiltered(FrameBuffer& frame, const Texture& tex, PixelRect rect, const TexelToFrame& map, Color tint,
                  F filter) {
    Texture& s = ScratchTexture(rect.w, rect.h);
    for (int y = 0; y < rect.h; ++y) {
        const uint32_t* src = tex.Row(rect.y + y) + rect.x;
        uint32_t* dst = s.Pixels() + static_cast<size_t>(y) * s.Width();
        for (int x = 0; x < rect.w; ++x)
            dst[x] = src[x] ? filter(src[x], x, y) : 0;
    }
    SpriteBlitter::Blit(frame, s, PixelRect{0, 0, rect.w, rect.h}, map, tint);
}

// Frame pixels the sprite may cover, clipped to the frame.
void CoveredBox(const FrameBuffer& frame, PixelRect rect, const TexelToFrame& m, int& x0, int& y0, int& x1,
                int& y1) {
    const float w = static_cast<float>(rect.w), h = static_cast<float>(rect.h);
    const float xs[4] = {m.ox, m.ox + m.dux * w, m.ox + m.dvx * h, m.ox + m.dux * w + m.dvx * h};
    const float ys[4] = {m.oy, m.oy + m.duy * w, m.oy + m.dvy * h, m.oy + m.duy * w + m.dvy * h};
    Blend::CoveredRange(*std::min_element(xs, xs + 4), *std::max_element(xs, xs + 4), frame.Width(), x0, x1);
    Blend::CoveredRange(*std::min_element(ys, ys + 4), *std::max_element(ys, ys + 4), frame.Height(), y0, y1);
}

// The sprite drawn alone into a cleared copy of its box, then combined with the frame pixel by pixel:
// combine(frame pixel, sprite pixel).
template <class C>
void BlitCombined(FrameBuffer& frame, const Texture& tex, PixelRect rect, const TexelToFrame& map, Color tint,
                  C combine) {
    int x0, y0, x1, y1;
    CoveredBox(frame, rect, map, x0, y0, x1, y1);
    if (x0 >= x1 || y0 >= y1) return;
    thread_local FrameBuffer layer(1, 1);
    if (layer.Width() != frame.Width() || layer.Height() != frame.Height())
        layer.Resize(frame.Width(), frame.Height());
    for (int y = y0; y < y1; ++y)
        std::fill_n(layer.Pixels() + static_cast<size_t>(y) * layer.Width() + x0, x1 - x0, 0u);
    SpriteBlitter::Blit(layer, tex, rect, map, tint);
    for (int y = y0; y < y1; ++y) {
        uint32_t* d = frame.Pixels() + static_cast<size_t>(y) * frame.Width();
        const uint32_t* s = layer.Pixels() + static_cast<size_t>(y) * layer.Width();
        for (int x = x0; x < x1; ++x)
            if (s[x]) d[x] = combine(d[x], s[x]);
    }
}

inline uint32_t Hash2(uint32_t x, uint32_t y) {
    uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

} // namespace

bool SpriteShading::Knows(const std::string& s) {
    return s == SPRITE_GRAYSCALE || s == GRAYSCALE_TRANSPARENT || s == DISSOLVE || s == MULTIPLY;
}

bool SpriteShading::Blit(FrameBuffer& frame, const Texture& tex, PixelRect rect, const TexelToFrame& map,
                         Color tint, const Material& m) {
    if (rect.w <= 0 || rect.h <= 0 || rect.x < 0 || rect.y < 0 || rect.x + rect.w > tex.Width() ||
        rect.y + rect.h > tex.Height())
        return Knows(m.shader);
    const std::string& s = m.shader;
    if (s == SPRITE_GRAYSCALE) {
        const uint32_t t = Blend::Factor(m.GetFloat("_GrayscaleValue", 0));
        if (t == 0)
            SpriteBlitter::Blit(frame, tex, rect, map, tint);
        else
            BlitFiltered(frame, tex, rect, map, tint,
                         [t](uint32_t p, int, int) { return FrameShaders::GrayPixel(p, t); });
    } else if (s == GRAYSCALE_TRANSPARENT) {
        const float amount = std::clamp(m.GetFloat("_EffectAmount", 0), 0.0f, 1.0f);
        if (amount <= 0) return true;
        // Coverage only: the sprite's colour does not matter, its alpha does.
        BlitCombined(frame, tex, rect, map, Color(1, 1, 1, tint.a), [amount](uint32_t d, uint32_t s) {
            const uint32_t t = Blend::Factor(amount * static_cast<float>(s >> 24) / 255.0f);
            return FrameShaders::GrayPixel(d, t);
        });
    } else if (s == DISSOLVE) {
        const float amount = std::clamp(m.GetFloat("_Desintegrate", 0), 0.0f, 1.0f);
        if (amount <= 0) {
            SpriteBlitter::Blit(frame, tex, rect, map, tint);
            return true;
        }
        if (amount >= 1) return true;
        const uint32_t edge = SpriteBlitter::Premultiply(m.GetColor("_EdgeColor", Color(1, 0.92f, 0.7f, 1)));
        const uint32_t cut = static_cast<uint32_t>(amount * 65535.0f);
        const uint32_t band = std::min<uint32_t>(65535, cut + 4000);
        BlitFiltered(frame, tex, rect, map, tint, [&](uint32_t p, int x, int y) -> uint32_t {
            // Blocks of 2 texels, so pixel art crumbles in chunks rather than dust.
            const uint32_t n = Hash2(static_cast<uint32_t>(x / 2), static_cast<uint32_t>(y / 2)) & 0xFFFFu;
            if (n < cut) return 0;
            if (n < band) return Blend::Fade(edge, (p >> 24) + 1);
            return p;
        });
    } else if (s == MULTIPLY) {
        // "_Color" stands for the sprite's colour when the material has it (a connector keeps them equal).
        const Color t = m.HasColor("_Color") ? m.GetColor("_Color") : tint;
        BlitCombined(frame, tex, rect, map, t, [](uint32_t d, uint32_t s) {
            // d * (s + (1 - sa)) per channel: a clear texel leaves the frame, white leaves it too.
            const uint32_t inv = 255 - (s >> 24);
            auto ch = [&](int sh) {
                const uint32_t f = std::min<uint32_t>(255, ((s >> sh) & 0xFF) + inv);
                return (((d >> sh) & 0xFF) * f + 127) / 255;
            };
            return (d & 0xFF000000u) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
        });
    } else {
        return false;
    }
    return true;
}

} // namespace velmo
