#include "engine/render/TiledSpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderView.h"
#include "engine/render/SpriteBlitter.h"

#include <algorithm>
#include <cmath>

namespace velmo {

namespace {
// A degenerate size or a huge one from content must not turn into millions of blits.
constexpr int MAX_TILES_PER_AXIS = 512;
} // namespace

Vec2 TiledSpriteRenderer::DrawnSize() const {
    Vec2 s = size;
    if (sprite) {
        const Vec2 one = sprite->WorldSize();
        if (s.x <= 0) s.x = one.x;
        if (s.y <= 0) s.y = one.y;
    }
    return {std::max(0.0f, s.x), std::max(0.0f, s.y)};
}

void TiledSpriteRenderer::Draw(const RenderView& view, FrameBuffer& frame) {
    if (!sprite || !sprite->texture || sprite->rect.w <= 0 || sprite->rect.h <= 0) return;
    const Transform& t = transform();
    const float ppu = sprite->pixelsPerUnit;
    const Vec2 drawn = DrawnSize();
    // The whole rectangle in texels, from its top-left corner.
    const float texW = drawn.x * ppu, texH = drawn.y * ppu;
    const int tilesX =
        std::min(MAX_TILES_PER_AXIS, static_cast<int>(std::ceil(texW / sprite->rect.w - 1e-4f)));
    const int tilesY =
        std::min(MAX_TILES_PER_AXIS, static_cast<int>(std::ceil(texH / sprite->rect.h - 1e-4f)));
    if (tilesX <= 0 || tilesY <= 0) return;

    const Vec2 o = t.TransformPoint({0, 0});
    const Vec2 ax = t.TransformPoint({1, 0}) - o;
    const Vec2 ay = t.TransformPoint({0, 1}) - o;
    const Vec2 du = ax * (1.0f / ppu), dv = ay * (-1.0f / ppu);
    const Vec2 topLeft = o + ax * (-drawn.x * 0.5f) + ay * (drawn.y * 0.5f);
    Vec2 snap{0, 0};
    if (view.pixelSnap) {
        Vec2 p = view.WorldToFrame(o);
        snap = {std::round(p.x) - p.x, std::round(p.y) - p.y};
    }
    for (int ty = 0; ty < tilesY; ++ty)
        for (int tx = 0; tx < tilesX; ++tx) {
            PixelRect r = sprite->rect;
            const float u0 = static_cast<float>(tx * r.w), v0 = static_cast<float>(ty * r.h);
            r.w = std::min(r.w, static_cast<int>(std::ceil(texW - u0)));
            r.h = std::min(r.h, static_cast<int>(std::ceil(texH - v0)));
            if (r.w <= 0 || r.h <= 0) continue;
            const Vec2 origin = topLeft + du * u0 + dv * v0;
            TexelToFrame m;
            const Vec2 f0 = view.WorldToFrame(origin);
            m.ox = f0.x + snap.x;
            m.oy = f0.y + snap.y;
            m.dux = du.x * view.pixelsPerUnit;
            m.duy = -du.y * view.pixelsPerUnit;
            m.dvx = dv.x * view.pixelsPerUnit;
            m.dvy = -dv.y * view.pixelsPerUnit;
            SpriteBlitter::Blit(frame, *sprite->texture, r, m, color);
        }
}

} // namespace velmo
