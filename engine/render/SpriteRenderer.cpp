#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderView.h"
#include "engine/render/SpriteBlitter.h"
#include "engine/render/SpriteShading.h"

#include <algorithm>
#include <cmath>

namespace velmo {

namespace {

struct SpriteAxes {
    Vec2 origin, du, dv; // world position of texel (0, 0) and world steps per texel
};

SpriteAxes AxesOf(const Sprite& s, const Transform& t, bool flipX, bool flipY) {
    const Vec2 o = t.TransformPoint({0, 0});
    const Vec2 ax = t.TransformPoint({1, 0}) - o;
    const Vec2 ay = t.TransformPoint({0, 1}) - o;
    const float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
    const float w = static_cast<float>(s.rect.w), h = static_cast<float>(s.rect.h);
    const float ppu = s.pixelsPerUnit;
    const float lx0 = -s.pivot.x * w / ppu * fx;
    const float ly0 = (h - s.pivot.y * h) / ppu * fy;
    SpriteAxes a;
    a.origin = o + ax * lx0 + ay * ly0;
    a.du = ax * (fx / ppu);
    a.dv = ay * (-fy / ppu);
    return a;
}

} // namespace

bool SpriteRenderer::Shaded() const {
    const Material* mat = SharedMaterial().get();
    return mat && !mat->shader.empty();
}

void SpriteRenderer::Draw(const RenderView& view, FrameBuffer& frame) {
    SpriteBlit b;
    if (!MapToFrame(view, b)) return;
    // A material naming a sprite shader (grey, dissolve, multiply) draws through it.
    if (Shaded() && SpriteShading::Blit(frame, *b.texture, b.rect, b.map, b.tint, *SharedMaterial())) return;
    SpriteBlitter::Blit(frame, *b.texture, b.rect, b.map, b.tint);
}

bool SpriteRenderer::AsBlit(const RenderView& view, SpriteBlit& out) const {
    // A shaded sprite draws in its own place, not in a run of plain ones.
    return !Shaded() && MapToFrame(view, out);
}

bool SpriteRenderer::MapToFrame(const RenderView& view, SpriteBlit& out) const {
    if (!sprite || !sprite->texture) return false;
    const Transform& t = transform();
    SpriteAxes a = AxesOf(*sprite, t, flipX, flipY);
    TexelToFrame m;
    Vec2 f0 = view.WorldToFrame(a.origin);
    m.ox = f0.x;
    m.oy = f0.y;
    m.dux = a.du.x * view.pixelsPerUnit;
    m.duy = -a.du.y * view.pixelsPerUnit;
    m.dvx = a.dv.x * view.pixelsPerUnit;
    m.dvy = -a.dv.y * view.pixelsPerUnit;
    if (view.pixelSnap) {
        Vec2 p = view.WorldToFrame(t.TransformPoint({0, 0}));
        m.ox += std::round(p.x) - p.x;
        m.oy += std::round(p.y) - p.y;
    }
    out = SpriteBlit{sprite->texture.get(), sprite->rect, m, color};
    return true;
}

bool SpriteRenderer::WorldBounds(Vec2& min, Vec2& max) const {
    if (!sprite || !gameObject()) return false;
    SpriteAxes a = AxesOf(*sprite, transform(), flipX, flipY);
    const float w = static_cast<float>(sprite->rect.w), h = static_cast<float>(sprite->rect.h);
    const Vec2 c[4] = {a.origin, a.origin + a.du * w, a.origin + a.dv * h, a.origin + a.du * w + a.dv * h};
    min = max = c[0];
    for (const Vec2& p : c) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return true;
}

} // namespace velmo
