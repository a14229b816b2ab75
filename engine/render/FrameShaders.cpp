#include "engine/render/FrameShaders.h"

#include "engine/render/Blend.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace velmo {

namespace {

inline uint32_t Channel(uint32_t p, int shift) {
    return (p >> shift) & 0xFFu;
}

// a + (b - a) * t / 256 for one channel, rounded alike in both directions.
inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t t) {
    return static_cast<uint32_t>(
        static_cast<int>(a) +
        (((static_cast<int>(b) - static_cast<int>(a)) * static_cast<int>(t) + 128) >> 8));
}

inline uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return (a << 24) | (std::min(r, a) << 16) | (std::min(g, a) << 8) | std::min(b, a);
}

// A small integer hash: the glitch must be the same on every run of the same frames.
inline uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

std::vector<uint32_t>& Scratch(size_t n) {
    thread_local std::vector<uint32_t> copy;
    if (copy.size() < n) copy.resize(n);
    return copy;
}

} // namespace

bool FrameShaders::Knows(const std::string& s) {
    return s == CHROMATIC_ABERRATION || s == GLITCH || s == SEPIA || s == GRAYSCALE || s == MULTIPLY;
}

bool FrameShaders::Apply(const Material& m, FrameBuffer& frame) {
    const std::string& s = m.shader;
    if (s == CHROMATIC_ABERRATION) {
        auto offset = [&](const char* name) {
            const auto v = m.GetVector(name);
            return Offset{v[0], v[1]};
        };
        ChromaticAberration(frame, offset("u_redOffset"), offset("u_greenOffset"), offset("u_blueOffset"),
                            m.GetFloat("u_alpha", 1), m.GetColor("u_tint", Color(1, 1, 1, 0)));
    } else if (s == GLITCH) {
        Glitch(frame, m.GetFloat("_Intensity", 1), m.GetFloat("_Time", 0));
    } else if (s == SEPIA) {
        Sepia(frame, m.GetFloat("_Amount", 1));
    } else if (s == GRAYSCALE) {
        Grayscale(frame, m.GetFloat("_EffectAmount", 1));
    } else if (s == MULTIPLY) {
        Multiply(frame, m.GetColor("_Color", Color(1, 1, 1, 1)));
    } else {
        return false;
    }
    return true;
}

void FrameShaders::ChromaticAberration(FrameBuffer& frame, Offset red, Offset green, Offset blue, float alpha,
                                       Color tint) {
    const int w = frame.Width(), h = frame.Height();
    if (w <= 0 || h <= 0) return;
    // Whole pixels: nearest sampling, as every other pass of the frame.
    auto px = [&](Offset o, int& dx, int& dy) {
        dx = static_cast<int>(std::lround(o.x * static_cast<float>(w)));
        dy = static_cast<int>(std::lround(-o.y * static_cast<float>(h)));
        dx = std::clamp(dx, -w, w);
        dy = std::clamp(dy, -h, h);
    };
    int rx, ry, gx, gy, bx, by;
    px(red, rx, ry);
    px(green, gx, gy);
    px(blue, bx, by);
    const uint32_t mix = Blend::Factor(alpha);
    const uint32_t ta = Blend::Factor(tint.a);
    const bool split = mix > 0 && (rx || ry || gx || gy || bx || by);
    if (!split && ta == 0) return;
    const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
    uint32_t* out = frame.Pixels();
    std::vector<uint32_t>& copy = Scratch(n);
    if (split) std::copy(out, out + n, copy.begin());
    const uint32_t* src = copy.data();
    const uint32_t tr = static_cast<uint32_t>(std::lround(std::clamp(tint.r, 0.0f, 1.0f) * 255));
    const uint32_t tg = static_cast<uint32_t>(std::lround(std::clamp(tint.g, 0.0f, 1.0f) * 255));
    const uint32_t tb = static_cast<uint32_t>(std::lround(std::clamp(tint.b, 0.0f, 1.0f) * 255));
    // Column lookups clamped at the edges, once per frame.
    thread_local std::vector<int> cols;
    cols.resize(static_cast<size_t>(w) * 3);
    for (int x = 0; x < w; ++x) {
        cols[static_cast<size_t>(x) * 3 + 0] = std::clamp(x - rx, 0, w - 1);
        cols[static_cast<size_t>(x) * 3 + 1] = std::clamp(x - gx, 0, w - 1);
        cols[static_cast<size_t>(x) * 3 + 2] = std::clamp(x - bx, 0, w - 1);
    }
    // Opaque pixels (the usual camera image) take a fast path: whole channels moved, the tint as one
    // multiply-add per channel.
    const uint32_t inv = 256 - ta;
    const uint32_t trK = tr * ta + 128, tgK = tg * ta + 128, tbK = tb * ta + 128;
    for (int y = 0; y < h; ++y) {
        uint32_t* row = out + static_cast<size_t>(y) * w;
        const uint32_t* rRow = src + static_cast<size_t>(std::clamp(y - ry, 0, h - 1)) * w;
        const uint32_t* gRow = src + static_cast<size_t>(std::clamp(y - gy, 0, h - 1)) * w;
        const uint32_t* bRow = src + static_cast<size_t>(std::clamp(y - by, 0, h - 1)) * w;
        auto finish = [&](int x, uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
            if (a == 255) {
                if (ta) r = (r * inv + trK) >> 8, g = (g * inv + tgK) >> 8, b = (b * inv + tbK) >> 8;
                row[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
                return;
            }
            if (ta) {
                r = Mix(r, tr * a / 255, ta);
                g = Mix(g, tg * a / 255, ta);
                b = Mix(b, tb * a / 255, ta);
            }
            row[x] = Pack(a, r, g, b);
        };
        int lo = 0, hi = 0; // the whole split's interior, where no copy runs off an edge
        if (split && mix == 256) {
            lo = std::clamp(std::max({rx, gx, bx, 0}), 0, w);
            hi = std::clamp(w + std::min({rx, gx, bx, 0}), lo, w);
            for (int x = lo; x < hi; ++x)
                finish(x, row[x] >> 24, Channel(rRow[x - rx], 16), Channel(gRow[x - gx], 8),
                       Channel(bRow[x - bx], 0));
        }
        const int* c = cols.data();
        for (int x = 0; x < w; ++x, c += 3) {
            if (x == lo && hi > lo) {
                x = hi - 1;
                c = cols.data() + static_cast<size_t>(x) * 3;
                continue;
            }
            const uint32_t p = row[x];
            uint32_t r, g, b;
            if (split && mix == 256) {
                r = Channel(rRow[c[0]], 16), g = Channel(gRow[c[1]], 8), b = Channel(bRow[c[2]], 0);
            } else {
                r = Channel(p, 16), g = Channel(p, 8), b = Channel(p, 0);
                if (split) {
                    r = Mix(r, Channel(rRow[c[0]], 16), mix);
                    g = Mix(g, Channel(gRow[c[1]], 8), mix);
                    b = Mix(b, Channel(bRow[c[2]], 0), mix);
                }
            }
            finish(x, p >> 24, r, g, b);
        }
    }
}

void FrameShaders::Glitch(FrameBuffer& frame, float intensity, float time) {
    const int w = frame.Width(), h = frame.Height();
    intensity = std::clamp(intensity, 0.0f, 1.0f);
    if (w <= 0 || h <= 0 || intensity <= 0) return;
    const uint32_t tick = static_cast<uint32_t>(static_cast<int64_t>(std::floor(time * 15.0f)));
    const int maxShift = std::max(1, static_cast<int>(static_cast<float>(w) * 0.04f * intensity));
    std::vector<uint32_t>& line = Scratch(static_cast<size_t>(w));
    uint32_t* px = frame.Pixels();
    int y = 0;
    uint32_t band = 0;
    while (y < h) {
        const uint32_t r = Hash(tick * 7919u + band * 104729u + 1u);
        const int height = 2 + static_cast<int>(r % 14u);
        const bool torn = static_cast<float>((r >> 8) & 0xFFu) < 255.0f * 0.45f * intensity;
        if (torn) {
            const int shift =
                static_cast<int>((r >> 16) % static_cast<uint32_t>(2 * maxShift + 1)) - maxShift;
            // The red channel tears a little further than the rest: the colour fringe of a bad signal.
            const int redShift = shift + (shift >= 0 ? maxShift / 2 : -maxShift / 2);
            for (int yy = y; yy < std::min(h, y + height); ++yy) {
                uint32_t* row = px + static_cast<size_t>(yy) * w;
                std::copy(row, row + w, line.begin());
                for (int x = 0; x < w; ++x) {
                    const uint32_t s = line[static_cast<size_t>(((x - shift) % w + w) % w)];
                    const uint32_t sr = line[static_cast<size_t>(((x - redShift) % w + w) % w)];
                    row[x] = (s & 0xFF00FFFFu) | (std::min(Channel(sr, 16), s >> 24) << 16);
                }
            }
        }
        y += height;
        ++band;
    }
    // Faint scanlines over the whole frame.
    const uint32_t dim = 256 - Blend::Factor(0.18f * intensity);
    for (int yy = 1; yy < h; yy += 2) {
        uint32_t* row = px + static_cast<size_t>(yy) * w;
        for (int x = 0; x < w; ++x)
            row[x] = (row[x] & 0xFF000000u) | (Blend::Fade(row[x], dim) & 0x00FFFFFFu);
    }
}

uint32_t FrameShaders::SepiaPixel(uint32_t p, uint32_t t) {
    const uint32_t a = p >> 24, r = Channel(p, 16), g = Channel(p, 8), b = Channel(p, 0);
    // The usual sepia matrix, in 1/1024ths.
    const uint32_t sr = std::min<uint32_t>(a, (r * 402 + g * 787 + b * 194 + 512) >> 10);
    const uint32_t sg = std::min<uint32_t>(a, (r * 357 + g * 702 + b * 172 + 512) >> 10);
    const uint32_t sb = std::min<uint32_t>(a, (r * 279 + g * 547 + b * 134 + 512) >> 10);
    if (t >= 256) return (a << 24) | (sr << 16) | (sg << 8) | sb;
    return Pack(a, Mix(r, sr, t), Mix(g, sg, t), Mix(b, sb, t));
}

uint32_t FrameShaders::GrayPixel(uint32_t p, uint32_t t) {
    const uint32_t a = p >> 24, r = Channel(p, 16), g = Channel(p, 8), b = Channel(p, 0);
    const uint32_t y = (r * 306 + g * 601 + b * 117 + 512) >> 10; // 0.299, 0.587, 0.114
    if (t >= 256) return (a << 24) | (std::min(y, a) * 0x010101u);
    return Pack(a, Mix(r, y, t), Mix(g, y, t), Mix(b, y, t));
}

void FrameShaders::Sepia(FrameBuffer& frame, float amount) {
    const uint32_t t = Blend::Factor(amount);
    if (t == 0) return;
    uint32_t* px = frame.Pixels();
    const size_t n = static_cast<size_t>(frame.Width()) * static_cast<size_t>(frame.Height());
    if (t < 256) {
        for (size_t i = 0; i < n; ++i)
            px[i] = SepiaPixel(px[i], t);
        return;
    }
    // Full sepia, the common case: the three weighted sums of a pixel from three table lookups, each
    // table entry holding one channel's share of all three sums (21 bits apiece).
    struct Tables {
        uint64_t r[256], g[256], b[256];
        Tables() {
            for (uint64_t v = 0; v < 256; ++v) {
                r[v] = v * 402 | (v * 357) << 21 | (v * 279) << 42;
                g[v] = v * 787 | (v * 702) << 21 | (v * 547) << 42;
                b[v] = v * 194 | (v * 172) << 21 | (v * 134) << 42;
            }
        }
    };
    static const Tables tables;
    constexpr uint64_t ROUND = 512ull | 512ull << 21 | 512ull << 42;
    for (size_t i = 0; i < n; ++i) {
        const uint32_t p = px[i];
        const uint32_t a = p >> 24;
        const uint64_t sum =
            tables.r[(p >> 16) & 0xFF] + tables.g[(p >> 8) & 0xFF] + tables.b[p & 0xFF] + ROUND;
        const uint32_t sr = std::min(a, static_cast<uint32_t>((sum >> 10) & 0x7FF));
        const uint32_t sg = std::min(a, static_cast<uint32_t>((sum >> 31) & 0x7FF));
        const uint32_t sb = std::min(a, static_cast<uint32_t>((sum >> 52) & 0x7FF));
        px[i] = (a << 24) | (sr << 16) | (sg << 8) | sb;
    }
}

void FrameShaders::Grayscale(FrameBuffer& frame, float amount) {
    const uint32_t t = Blend::Factor(amount);
    if (t == 0) return;
    uint32_t* px = frame.Pixels();
    const size_t n = static_cast<size_t>(frame.Width()) * static_cast<size_t>(frame.Height());
    for (size_t i = 0; i < n; ++i)
        px[i] = GrayPixel(px[i], t);
}

void FrameShaders::Multiply(FrameBuffer& frame, Color c) {
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    auto factor = [a](float v) { return Blend::Factor(1.0f + (std::clamp(v, 0.0f, 1.0f) - 1.0f) * a); };
    const uint32_t mr = factor(c.r), mg = factor(c.g), mb = factor(c.b);
    if (mr == 256 && mg == 256 && mb == 256) return;
    uint32_t* px = frame.Pixels();
    const size_t n = static_cast<size_t>(frame.Width()) * static_cast<size_t>(frame.Height());
    for (size_t i = 0; i < n; ++i) {
        const uint32_t p = px[i];
        px[i] = (p & 0xFF000000u) | (((Channel(p, 16) * mr) >> 8) << 16) |
                (((Channel(p, 8) * mg) >> 8) << 8) | ((Channel(p, 0) * mb) >> 8);
    }
}

} // namespace velmo
