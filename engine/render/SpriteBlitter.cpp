#include "engine/render/SpriteBlitter.h"

#include "engine/render/Blend.h"
#include "engine/render/BlendRows.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/RowBandWorkers.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <string_view>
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

// Rows [row0, row1) of the frame: the whole frame, or one band of it.
struct Rows {
    int row0, row1;
};

template <class Mod>
void BlitAxisAligned(FrameBuffer& frame, const Texture& tex, PixelRect rect, const TexelToFrame& m, Mod mod,
                     Rows band) {
    const float x0 = m.ox, x1 = m.ox + m.dux * static_cast<float>(rect.w);
    const float y0 = m.oy, y1 = m.oy + m.dvy * static_cast<float>(rect.h);
    int fx0, fx1, fy0, fy1;
    Blend::CoveredRange(std::min(x0, x1), std::max(x0, x1), frame.Width(), fx0, fx1);
    Blend::CoveredRange(std::min(y0, y1), std::max(y0, y1), frame.Height(), fy0, fy1);
    fy0 = std::max(fy0, band.row0);
    fy1 = std::min(fy1, band.row1);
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
void BlitGeneral(FrameBuffer& frame, const Texture& tex, PixelRect rect, const TexelToFrame& m, Mod mod,
                 Rows band) {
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
    fy0 = std::max(fy0, band.row0);
    fy1 = std::min(fy1, band.row1);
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
void BlitWith(FrameBuffer& frame, const Texture& tex, PixelRect rect, const TexelToFrame& m, Mod mod,
              Rows band) {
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
                BlitAxisAligned(frame, scratch, local, m, Plain{}, band);
            else
                BlitGeneral(frame, scratch, local, m, Plain{}, band);
            return;
        }
    }
    if (aligned)
        BlitAxisAligned(frame, tex, rect, m, mod, band);
    else
        BlitGeneral(frame, tex, rect, m, mod, band);
}

// ---- The fast path: the same pixels, fewer tests, four at a time, in bands of rows.

// On unless VELMO_FAST_BLIT=0, which draws with the plain loops (to hold the two against each other).
std::atomic<bool> g_fastPath{[] {
    const char* env = std::getenv("VELMO_FAST_BLIT");
    return !(env && std::string_view(env) == "0");
}()};

// Enough sprites to be worth waking the worker threads for.
constexpr size_t MIN_BLITS_FOR_BANDS = 16;

enum class ModKind { Plain, Fade, Tint };

// A blit made ready on the calling thread: what it covers and the texel column under each frame column.
struct Prepared {
    const Texture* tex;
    PixelRect rect;
    TexelToFrame m;
    Color tint;
    ModKind kind;
    uint32_t fade;
    bool aligned;
    int fx0, fx1, fy0, fy1;
    size_t cols; // into the column table
};

bool Prepare(const FrameBuffer& frame, const SpriteBlit& b, std::vector<Prepared>& out,
             std::vector<int>& cols) {
    const Texture& tex = *b.texture;
    const PixelRect rect = b.rect;
    if (rect.w <= 0 || rect.h <= 0 || rect.x < 0 || rect.y < 0 || rect.x + rect.w > tex.Width() ||
        rect.y + rect.h > tex.Height())
        return false;
    const Blend::Tint mod(b.tint);
    if (mod.ma == 0) return false;
    Prepared p{&tex, rect, b.map, b.tint, ModKind::Tint, mod.ma, false, 0, 0, 0, 0, 0};
    if (mod.ma == 256 && mod.mr == 256 && mod.mg == 256 && mod.mb == 256)
        p.kind = ModKind::Plain;
    else if (mod.mr == mod.ma && mod.mg == mod.ma && mod.mb == mod.ma)
        p.kind = ModKind::Fade;
    const TexelToFrame& m = b.map;
    p.aligned = std::fabs(m.duy) < 1e-6f && std::fabs(m.dvx) < 1e-6f;
    if (p.aligned) {
        const float x0 = m.ox, x1 = m.ox + m.dux * static_cast<float>(rect.w);
        const float y0 = m.oy, y1 = m.oy + m.dvy * static_cast<float>(rect.h);
        Blend::CoveredRange(std::min(x0, x1), std::max(x0, x1), frame.Width(), p.fx0, p.fx1);
        Blend::CoveredRange(std::min(y0, y1), std::max(y0, y1), frame.Height(), p.fy0, p.fy1);
        if (p.fx0 >= p.fx1 || p.fy0 >= p.fy1) return false;
        thread_local std::vector<int> table;
        AxisTable(m.ox, m.dux, rect.w, p.fx0, p.fx1, table);
        p.cols = cols.size();
        cols.insert(cols.end(), table.begin(), table.end());
        tex.FindRuns();
    } else {
        p.fy0 = 0;
        p.fy1 = frame.Height();
    }
    out.push_back(p);
    return true;
}

// An axis-aligned blit's rows in a band. Each texel row is modulated and spread over the frame columns it
// covers once, then blended into every frame row it covers (two rows and more for a zoomed sprite).
void FastAligned(FrameBuffer& frame, const Prepared& p, const int* col, Rows band) {
    const int y0 = std::max(p.fy0, band.row0), y1 = std::min(p.fy1, band.row1);
    if (y0 >= y1) return;
    const int n = p.fx1 - p.fx0;
    const bool rising = p.m.dux > 0; // the column table rises left to right; mirrored it falls
    const PixelRect& rect = p.rect;
    const Blend::Tint tint(p.tint); // a fade's factors are all alike: the same products as Blend::Fade
    thread_local std::vector<uint32_t> modulated, spread;
    if (modulated.size() < static_cast<size_t>(rect.w)) modulated.resize(static_cast<size_t>(rect.w));
    if (spread.size() < static_cast<size_t>(n)) spread.resize(static_cast<size_t>(n));
    int spreadRow = -1, i0 = 0, i1 = 0;
    for (int y = y0; y < y1; ++y) {
        // The texel row under this row's pixel centres, as the plain path's table has it.
        const int ty = std::clamp(
            static_cast<int>(std::floor((static_cast<float>(y) + 0.5f - p.m.oy) / p.m.dvy)), 0, rect.h - 1);
        if (ty != spreadRow) {
            spreadRow = ty;
            i0 = i1 = 0;
            // The texels of this row inside the rectangle that are not clear: [a, b), from the row's runs.
            const std::span<const Texture::Run> runs = p.tex->Runs(rect.y + ty);
            const auto firstRun = std::partition_point(
                runs.begin(), runs.end(), [&](const Texture::Run& r) { return r.end <= rect.x; });
            const auto endRun = std::partition_point(
                firstRun, runs.end(), [&](const Texture::Run& r) { return r.begin < rect.x + rect.w; });
            if (firstRun == endRun) continue;
            const int a = std::max<int>(firstRun->begin, rect.x) - rect.x;
            const int b = std::min<int>((endRun - 1)->end, rect.x + rect.w) - rect.x;
            if (rising) {
                i0 = static_cast<int>(std::lower_bound(col, col + n, a) - col);
                i1 = static_cast<int>(std::lower_bound(col, col + n, b) - col);
            } else {
                i0 =
                    static_cast<int>(std::partition_point(col, col + n, [b](int c) { return c >= b; }) - col);
                i1 =
                    static_cast<int>(std::partition_point(col, col + n, [a](int c) { return c >= a; }) - col);
            }
            if (i0 >= i1) continue;
            const uint32_t* src = p.tex->Row(rect.y + ty) + rect.x;
            if (p.kind != ModKind::Plain) {
                BlendRows::Modulate(src + a, modulated.data() + a, b - a, tint);
                src = modulated.data();
            }
            for (int i = i0; i < i1; ++i)
                spread[static_cast<size_t>(i)] = src[col[i]];
        }
        if (i0 < i1)
            BlendRows::Over(frame.Pixels() + static_cast<size_t>(y) * frame.Width() + p.fx0 + i0,
                            spread.data() + i0, i1 - i0);
    }
}

void Execute(FrameBuffer& frame, const Prepared& p, const std::vector<int>& cols, Rows band) {
    if (p.fy1 <= band.row0 || p.fy0 >= band.row1) return;
    if (p.aligned) return FastAligned(frame, p, cols.data() + p.cols, band);
    switch (p.kind) {
    case ModKind::Plain:
        return BlitWith(frame, *p.tex, p.rect, p.m, Plain{}, band);
    case ModKind::Fade:
        return BlitWith(frame, *p.tex, p.rect, p.m, Fade{p.fade}, band);
    case ModKind::Tint:
        return BlitWith(frame, *p.tex, p.rect, p.m, Blend::Tint(p.tint), band);
    }
}

} // namespace

uint32_t SpriteBlitter::Premultiply(Color c) {
    auto ch = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    return (ch(a) << 24) | (ch(c.r * a) << 16) | (ch(c.g * a) << 8) | ch(c.b * a);
}

void SpriteBlitter::SetFastPath(bool on) {
    g_fastPath = on;
}

bool SpriteBlitter::SetWideVectors(bool on) {
    return BlendRows::SetWideVectors(on);
}

bool SpriteBlitter::FastPath() {
    return g_fastPath;
}

void SpriteBlitter::BlitAll(FrameBuffer& frame, const std::vector<SpriteBlit>& blits) {
    if (!FastPath()) {
        for (const SpriteBlit& b : blits)
            Blit(frame, *b.texture, b.rect, b.map, b.tint);
        return;
    }
    thread_local std::vector<Prepared> prepared;
    thread_local std::vector<int> cols;
    prepared.clear();
    cols.clear();
    for (const SpriteBlit& b : blits)
        if (b.texture) Prepare(frame, b, prepared, cols);
    if (prepared.empty()) return;
    const int height = frame.Height();
    RowBandWorkers& workers = RowBandWorkers::Shared();
    // Twice as many bands as threads, so a band crowded with sprites does not hold up the rest.
    const int bands = prepared.size() >= MIN_BLITS_FOR_BANDS && workers.Threads() > 1
                          ? std::min(height, workers.Threads() * 2)
                          : 1;
    const std::vector<Prepared>& jobs = prepared;
    const std::vector<int>& table = cols;
    workers.Run(bands, [&](int band) {
        const Rows rows{height * band / bands, height * (band + 1) / bands};
        for (const Prepared& p : jobs)
            Execute(frame, p, table, rows);
    });
}

void SpriteBlitter::Blit(FrameBuffer& frame, const Texture& texture, PixelRect rect, const TexelToFrame& map,
                         Color tint) {
    if (FastPath()) {
        thread_local std::vector<Prepared> one;
        thread_local std::vector<int> cols;
        one.clear();
        cols.clear();
        if (Prepare(frame, SpriteBlit{&texture, rect, map, tint}, one, cols))
            Execute(frame, one.front(), cols, Rows{0, frame.Height()});
        return;
    }
    if (rect.w <= 0 || rect.h <= 0 || rect.x < 0 || rect.y < 0 || rect.x + rect.w > texture.Width() ||
        rect.y + rect.h > texture.Height())
        return;
    const Blend::Tint mod(tint);
    if (mod.ma == 0) return;
    const Rows all{0, frame.Height()};
    if (mod.ma == 256 && mod.mr == 256 && mod.mg == 256 && mod.mb == 256)
        BlitWith(frame, texture, rect, map, Plain{}, all);
    else if (mod.mr == mod.ma && mod.mg == mod.ma && mod.mb == mod.ma)
        BlitWith(frame, texture, rect, map, Fade{mod.ma}, all);
    else
        BlitWith(frame, texture, rect, map, mod, all);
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
