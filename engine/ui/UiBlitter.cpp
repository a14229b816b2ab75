#include "engine/ui/UiBlitter.h"

#include "engine/render/Blend.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteShading.h"
#include "engine/render/Texture.h"
#include "engine/ui/Glyph.h"
#include "engine/ui/TextRuns.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmo {

namespace {

struct PixelBox {
    int x0, x1, y0, y1;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

PixelBox BoxOf(const float* xs, const float* ys, int n, const UiRect& clip, const FrameBuffer& frame) {
    PixelBox b;
    Blend::CoveredRange(std::max(*std::min_element(xs, xs + n), clip.x),
                        std::min(*std::max_element(xs, xs + n), clip.XMax()), frame.Width(), b.x0, b.x1);
    Blend::CoveredRange(std::max(*std::min_element(ys, ys + n), clip.y),
                        std::min(*std::max_element(ys, ys + n), clip.YMax()), frame.Height(), b.y0, b.y1);
    return b;
}

// Calls fn(pixel, u, v) for each frame pixel inside `clip` whose centre maps, through the inverse of `m`,
// into the w x h source at (u, v) in source pixels (v down).
template <class Fn>
void ForEachMappedPixel(FrameBuffer& frame, const UiRect& clip, const TexelToFrame& m, float w, float h,
                        Fn fn) {
    const float det = m.dux * m.dvy - m.duy * m.dvx;
    if (std::fabs(det) < 1e-12f) return;
    const float xs[4] = {m.ox, m.ox + m.dux * w, m.ox + m.dvx * h, m.ox + m.dux * w + m.dvx * h};
    const float ys[4] = {m.oy, m.oy + m.duy * w, m.oy + m.dvy * h, m.oy + m.duy * w + m.dvy * h};
    const PixelBox box = BoxOf(xs, ys, 4, clip, frame);
    if (box.Empty()) return;
    const float iux = m.dvy / det, iuy = -m.dvx / det;
    const float ivx = -m.duy / det, ivy = m.dux / det;
    for (int y = box.y0; y < box.y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f - m.oy;
        uint32_t* dst = frame.Pixels() + static_cast<size_t>(y) * frame.Width();
        for (int x = box.x0; x < box.x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f - m.ox;
            const float u = iux * px + iuy * py;
            const float v = ivx * px + ivy * py;
            if (!(u >= 0 && u < w && v >= 0 && v < h)) continue;
            fn(dst[x], u, v);
        }
    }
}

// p * cov / 255, per channel (glyph coverage 0..255).
inline uint32_t ScaleBy(uint32_t p, uint32_t cov) {
    return Blend::Fade(p, cov + (cov >> 7));
}

} // namespace

bool UiBlitter::CoversFrame(const UiRect& clip, const FrameBuffer& frame) {
    return clip.x <= 0 && clip.y <= 0 && clip.XMax() >= static_cast<float>(frame.Width()) &&
           clip.YMax() >= static_cast<float>(frame.Height());
}

void UiBlitter::DrawTexture(FrameBuffer& frame, const UiRect& clip, const Texture& tex, PixelRect rect,
                            const TexelToFrame& m, Color tint, const Keep& keep) {
    if (rect.w <= 0 || rect.h <= 0 || rect.x < 0 || rect.y < 0 || rect.x + rect.w > tex.Width() ||
        rect.y + rect.h > tex.Height())
        return;
    if (!keep && CoversFrame(clip, frame)) {
        SpriteBlitter::Blit(frame, tex, rect, m, tint);
        return;
    }
    const Blend::Tint mod(tint);
    if (mod.ma == 0) return;
    const float w = static_cast<float>(rect.w), h = static_cast<float>(rect.h);
    ForEachMappedPixel(frame, clip, m, w, h, [&](uint32_t& dst, float u, float v) {
        if (keep && !keep(u / w, 1.0f - v / h)) return;
        const int ui = std::min(rect.w - 1, static_cast<int>(u));
        const int vi = std::min(rect.h - 1, static_cast<int>(v));
        if (const uint32_t t = tex.Row(rect.y + vi)[rect.x + ui]) Blend::Over(dst, mod(t));
    });
}

bool UiBlitter::DrawShaded(FrameBuffer& frame, const UiRect& clip, const Texture& tex, PixelRect rect,
                           const TexelToFrame& m, Color tint, const Material& material, const Keep& keep) {
    if (!SpriteShading::Knows(material.shader)) return false;
    if (!keep && CoversFrame(clip, frame)) return SpriteShading::Blit(frame, tex, rect, m, tint, material);
    // The shaders know no clip: the quad's box is kept aside and put back wherever the mask or the fill
    // leaves the picture out.
    const float w = static_cast<float>(rect.w), h = static_cast<float>(rect.h);
    const float xs[4] = {m.ox, m.ox + m.dux * w, m.ox + m.dvx * h, m.ox + m.dux * w + m.dvx * h};
    const float ys[4] = {m.oy, m.oy + m.duy * w, m.oy + m.dvy * h, m.oy + m.duy * w + m.dvy * h};
    const UiRect all{0, 0, static_cast<float>(frame.Width()), static_cast<float>(frame.Height())};
    const PixelBox box = BoxOf(xs, ys, 4, all, frame);
    if (box.Empty()) return true;
    const int bw = box.x1 - box.x0;
    thread_local std::vector<uint32_t> saved;
    saved.resize(static_cast<size_t>(bw) * static_cast<size_t>(box.y1 - box.y0));
    for (int y = box.y0; y < box.y1; ++y)
        std::memcpy(saved.data() + static_cast<size_t>(y - box.y0) * bw,
                    frame.Pixels() + static_cast<size_t>(y) * frame.Width() + box.x0, bw * sizeof(uint32_t));
    SpriteShading::Blit(frame, tex, rect, m, tint, material);
    int cx0, cx1, cy0, cy1;
    Blend::CoveredRange(clip.x, clip.XMax(), frame.Width(), cx0, cx1);
    Blend::CoveredRange(clip.y, clip.YMax(), frame.Height(), cy0, cy1);
    const float det = m.dux * m.dvy - m.duy * m.dvx;
    const bool mapped = std::fabs(det) >= 1e-12f;
    const float iux = mapped ? m.dvy / det : 0, iuy = mapped ? -m.dvx / det : 0;
    const float ivx = mapped ? -m.duy / det : 0, ivy = mapped ? m.dux / det : 0;
    for (int y = box.y0; y < box.y1; ++y) {
        uint32_t* dst = frame.Pixels() + static_cast<size_t>(y) * frame.Width();
        const uint32_t* old = saved.data() + static_cast<size_t>(y - box.y0) * bw - box.x0;
        const float py = static_cast<float>(y) + 0.5f - m.oy;
        for (int x = box.x0; x < box.x1; ++x) {
            bool shown = x >= cx0 && x < cx1 && y >= cy0 && y < cy1;
            if (shown && keep && mapped) {
                const float px = static_cast<float>(x) + 0.5f - m.ox;
                const float u = iux * px + iuy * py, v = ivx * px + ivy * py;
                shown = keep(u / w, 1.0f - v / h);
            }
            if (!shown) dst[x] = old[x];
        }
    }
    return true;
}

void UiBlitter::FillQuad(FrameBuffer& frame, const UiRect& clip, const CanvasAffine& toFrame,
                         const UiRect& local, Color color, const Keep& keep) {
    if (local.Empty()) return;
    if (toFrame.AxisAligned() && !keep) {
        const Vec2 p0 = toFrame.Apply(local.Min()), p1 = toFrame.Apply(local.Max());
        const float x0 = std::max(std::min(p0.x, p1.x), clip.x),
                    x1 = std::min(std::max(p0.x, p1.x), clip.XMax());
        const float y0 = std::max(std::min(p0.y, p1.y), clip.y),
                    y1 = std::min(std::max(p0.y, p1.y), clip.YMax());
        if (x0 < x1 && y0 < y1) SpriteBlitter::FillRect(frame, x0, y0, x1, y1, color);
        return;
    }
    const uint32_t p = SpriteBlitter::Premultiply(color);
    if ((p >> 24) == 0) return;
    const Vec2 c[4] = {toFrame.Apply(local.Min()), toFrame.Apply({local.XMax(), local.y}),
                       toFrame.Apply({local.x, local.YMax()}), toFrame.Apply(local.Max())};
    const float xs[4] = {c[0].x, c[1].x, c[2].x, c[3].x};
    const float ys[4] = {c[0].y, c[1].y, c[2].y, c[3].y};
    const PixelBox box = BoxOf(xs, ys, 4, clip, frame);
    if (box.Empty()) return;
    const CanvasAffine inv = toFrame.Inverse();
    for (int y = box.y0; y < box.y1; ++y) {
        uint32_t* dst = frame.Pixels() + static_cast<size_t>(y) * frame.Width();
        for (int x = box.x0; x < box.x1; ++x) {
            const Vec2 l = inv.Apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            if (!local.Contains(l)) continue;
            if (keep && !keep((l.x - local.x) / local.width, (l.y - local.y) / local.height)) continue;
            Blend::Over(dst[x], p);
        }
    }
}

void UiBlitter::DrawGlyph(FrameBuffer& frame, const UiRect& clip, const Glyph& g, int x, int y,
                          uint32_t premul) {
    if ((premul >> 24) == 0 || g.spans.empty()) return;
    int cx0, cx1, cy0, cy1;
    Blend::CoveredRange(clip.x, clip.XMax(), frame.Width(), cx0, cx1);
    Blend::CoveredRange(clip.y, clip.YMax(), frame.Height(), cy0, cy1);
    if (x >= cx1 || y >= cy1 || x + g.width <= cx0 || y + g.height <= cy0) return;
    const bool opaque = (premul >> 24) == 255;
    const int stride = frame.Width();
    for (const Glyph::Span& s : g.spans) {
        const int fy = y + s.y;
        if (fy < cy0 || fy >= cy1) continue;
        const int a = std::max(x + s.x0, cx0), b = std::min(x + s.x1, cx1);
        if (a >= b) continue;
        uint32_t* dst = frame.Pixels() + static_cast<size_t>(fy) * stride;
        const uint8_t* cov = g.coverage.data() + static_cast<size_t>(s.y) * g.width - x;
        for (int fx = a; fx < b; ++fx) {
            const uint32_t c = cov[fx];
            if (c == 255 && opaque)
                dst[fx] = premul;
            else
                Blend::Over(dst[fx], ScaleBy(premul, c));
        }
    }
}

void UiBlitter::DrawGlyphMapped(FrameBuffer& frame, const UiRect& clip, const Glyph& g, const TexelToFrame& m,
                                uint32_t premul) {
    if ((premul >> 24) == 0 || g.width <= 0 || g.height <= 0) return;
    const float w = static_cast<float>(g.width), h = static_cast<float>(g.height);
    ForEachMappedPixel(frame, clip, m, w, h, [&](uint32_t& dst, float u, float v) {
        const uint32_t c =
            g.coverage[static_cast<size_t>(std::min(g.height - 1, static_cast<int>(v))) * g.width +
                       std::min(g.width - 1, static_cast<int>(u))];
        if (c) Blend::Over(dst, ScaleBy(premul, c));
    });
}

void UiBlitter::CompositeGlyph(uint32_t* buffer, int width, int height, const Glyph& g, int x, int y,
                               uint32_t premul) {
    for (const Glyph::Span& s : g.spans) {
        const int by = y + s.y;
        if (by < 0 || by >= height) continue;
        const int a = std::max(x + s.x0, 0), b = std::min(x + s.x1, width);
        uint32_t* dst = buffer + static_cast<size_t>(by) * width;
        const uint8_t* cov = g.coverage.data() + static_cast<size_t>(s.y) * g.width - x;
        for (int bx = a; bx < b; ++bx)
            Blend::Over(dst[bx], cov[bx] == 255 ? premul : ScaleBy(premul, cov[bx]));
    }
}

namespace {

// src over dst for n premultiplied pixels, exactly as Over does one; four at a time where SSE2 is there.
void BlendRow(uint32_t* dst, const uint32_t* src, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i c255 = _mm_set1_epi32(255);
    const __m128i c128 = _mm_set1_epi16(128);
    for (; i + 4 <= n; i += 4) {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sv, zero)) == 0xFFFF) continue; // a gap inside the run
        const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i inv = _mm_sub_epi32(c255, _mm_srli_epi32(sv, 24));
        inv = _mm_or_si128(inv, _mm_slli_epi32(inv, 16));
        const __m128i invLo = _mm_unpacklo_epi32(inv, inv), invHi = _mm_unpackhi_epi32(inv, inv);
        __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(dv, zero), invLo);
        __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(dv, zero), invHi);
        lo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, c128), _mm_srli_epi16(lo, 8)), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hi, c128), _mm_srli_epi16(hi, 8)), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_add_epi32(sv, _mm_packus_epi16(lo, hi)));
    }
#endif
    // Branch-free: antialiased edges have every alpha, which a branch per pixel mispredicts.
    for (; i < n; ++i)
        dst[i] = src[i] + Blend::ScaleInv(dst[i], 255 - (src[i] >> 24));
}

} // namespace

void UiBlitter::DrawRuns(FrameBuffer& frame, const UiRect& clip, const TextRuns& t, int x, int y,
                         float alpha) {
    const uint32_t fade = Blend::Factor(alpha);
    if (fade == 0 || t.runs.empty()) return;
    int cx0, cx1, cy0, cy1;
    Blend::CoveredRange(clip.x, clip.XMax(), frame.Width(), cx0, cx1);
    Blend::CoveredRange(clip.y, clip.YMax(), frame.Height(), cy0, cy1);
    const int stride = frame.Width();
    uint32_t* pixels = frame.Pixels();
    for (const TextRuns::Run& r : t.runs) {
        const int fy = y + r.y;
        if (fy < cy0 || fy >= cy1) continue;
        int a = x + r.x, b = a + r.length;
        const int skip = std::max(0, cx0 - a);
        a += skip;
        b = std::min(b, cx1);
        if (a >= b) continue;
        uint32_t* dst = pixels + static_cast<size_t>(fy) * stride + a;
        const uint32_t* src = t.pixels.data() + r.offset + skip;
        const int n = b - a;
        if (fade >= 256) {
            if (r.opaque) {
                std::memcpy(dst, src, static_cast<size_t>(n) * sizeof(uint32_t));
            } else {
                BlendRow(dst, src, n);
            }
        } else {
            for (int i = 0; i < n; ++i) {
                const uint32_t f = Blend::Fade(src[i], fade);
                dst[i] = f + Blend::ScaleInv(dst[i], 255 - (f >> 24));
            }
        }
    }
}

} // namespace velmo
