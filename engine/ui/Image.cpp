#include "engine/ui/Image.h"

#include "engine/core/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteShading.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBlitter.h"
#include "engine/ui/UiDrawContext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmo {

namespace {

// Texel rectangle `texels` of the sprite drawn over the local rectangle `dest`.
TexelToFrame MapOnto(const CanvasAffine& toFrame, const UiRect& dest, int texW, int texH, bool snap) {
    TexelToFrame m;
    const Vec2 o = toFrame.Apply({dest.x, dest.YMax()});
    const Vec2 du = toFrame.ApplyVector({dest.width / static_cast<float>(texW), 0});
    const Vec2 dv = toFrame.ApplyVector({0, -dest.height / static_cast<float>(texH)});
    m.ox = o.x;
    m.oy = o.y;
    m.dux = du.x;
    m.duy = du.y;
    m.dvx = dv.x;
    m.dvy = dv.y;
    if (snap && toFrame.AxisAligned()) {
        m.ox = std::round(m.ox);
        m.oy = std::round(m.oy);
    }
    return m;
}

float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    return r < 0 ? r + 360.0f : r;
}

UiBlitter::Keep FillKeep(FillMethod method, int origin, float amount, bool clockwise) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    switch (method) {
    case FillMethod::Horizontal:
        if (origin == 1) return [amount](float u, float) { return u >= 1 - amount; };
        return [amount](float u, float) { return u <= amount; };
    case FillMethod::Vertical:
        if (origin == 1) return [amount](float, float v) { return v >= 1 - amount; };
        return [amount](float, float v) { return v <= amount; };
    default:
        break;
    }
    // Radial: a centre, the clockwise start direction, and the sweep.
    float cx = 0.5f, cy = 0.5f, start = 0, sweep = 360;
    origin = ((origin % 4) + 4) % 4;
    if (method == FillMethod::Radial90) {
        static constexpr float CX[4] = {0, 0, 1, 1}, CY[4] = {0, 1, 1, 0}, START[4] = {90, 0, -90, 180};
        cx = CX[origin];
        cy = CY[origin];
        start = START[origin];
        sweep = 90;
    } else if (method == FillMethod::Radial180) {
        static constexpr float CX[4] = {0.5f, 0, 0.5f, 1}, CY[4] = {0, 0.5f, 1, 0.5f},
                               START[4] = {180, 90, 0, -90};
        cx = CX[origin];
        cy = CY[origin];
        start = START[origin];
        sweep = 180;
    } else {
        static constexpr float START[4] = {-90, 0, 90, 180};
        start = START[origin];
    }
    const float limit = amount * sweep;
    const float ccwStart = start - sweep;
    return [=](float u, float v) {
        if (amount >= 1) return true;
        const float a = std::atan2(v - cy, u - cx) * 180.0f / std::numbers::pi_v<float>;
        const float delta = clockwise ? Wrap360(start - a) : Wrap360(a - ccwStart);
        return delta <= limit;
    };
}

// What a shaded image without a sprite stretches over its rectangle.
const Texture& WhiteTexel() {
    static const Texture white = [] {
        Texture t(1, 1);
        t.Pixels()[0] = 0xFFFFFFFFu;
        return t;
    }();
    return white;
}

} // namespace

void Image::CheckFields(const std::string& where) const {
    if (!border.empty() && border.size() != 4)
        throw ContentError(where + ": field 'border' must be [left, bottom, right, top]");
    for (int b : border)
        if (b < 0) throw ContentError(where + ": field 'border' must not be negative");
    if (!(pixelsPerUnitMultiplier > 0))
        throw ContentError(where + ": field 'pixelsPerUnitMultiplier' must be above 0");
}

void Image::SetSprite(std::shared_ptr<Sprite> s) {
    if (s == sprite) return;
    sprite = std::move(s);
    SetLayoutDirty();
}

void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

float Image::UnitsPerSpritePixel() const {
    const Canvas* c = GetCanvas();
    const float ref = c ? c->referencePixelsPerUnit : 100.0f;
    const float ppu = sprite && sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f;
    return ref / ppu / pixelsPerUnitMultiplier;
}

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& rt = Rect();
    rt.anchorMax = rt.anchorMin;
    const float k = UnitsPerSpritePixel();
    rt.sizeDelta = {static_cast<float>(sprite->rect.w) * k, static_cast<float>(sprite->rect.h) * k};
    rt.Place();
    SetLayoutDirty();
}

float Image::PreferredWidth() const {
    if (!sprite) return 0;
    if (type == ImageType::Sliced)
        return border.size() == 4 ? static_cast<float>(border[0] + border[2]) * UnitsPerSpritePixel() : 0;
    return static_cast<float>(sprite->rect.w) * UnitsPerSpritePixel();
}

float Image::PreferredHeight() const {
    if (!sprite) return 0;
    if (type == ImageType::Sliced)
        return border.size() == 4 ? static_cast<float>(border[1] + border[3]) * UnitsPerSpritePixel() : 0;
    return static_cast<float>(sprite->rect.h) * UnitsPerSpritePixel();
}

void Image::Draw(const UiDrawContext& ctx) {
    const Color tint = DrawColor(ctx.alpha);
    if (tint.a <= 0) return;
    UiRect r = Rect().Rect();
    if (r.Empty()) return;
    UiBlitter::Keep keep;
    if (type == ImageType::Filled) {
        if (fillAmount <= 0) return;
        if (fillAmount < 1) keep = FillKeep(fillMethod, fillOrigin, fillAmount, fillClockwise);
    }
    const Material* shading = SharedMaterial().get();
    if (shading && !SpriteShading::Knows(shading->shader)) shading = nullptr;
    if (!sprite || !sprite->texture) {
        if (shading)
            UiBlitter::DrawShaded(ctx.frame, ctx.clip, WhiteTexel(), PixelRect{0, 0, 1, 1},
                                  MapOnto(ctx.toFrame, r, 1, 1, true), tint, *shading, keep);
        else
            UiBlitter::FillQuad(ctx.frame, ctx.clip, ctx.toFrame, r, tint, keep);
        return;
    }
    if (type == ImageType::Sliced && border.size() == 4) {
        DrawSliced(ctx, r, tint, shading);
        return;
    }
    if (preserveAspect && type != ImageType::Sliced) {
        const float aspect = static_cast<float>(sprite->rect.w) / static_cast<float>(sprite->rect.h);
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r.x += (r.width - w) * 0.5f;
            r.width = w;
        } else {
            const float h = r.width / aspect;
            r.y += (r.height - h) * 0.5f;
            r.height = h;
        }
    }
    const TexelToFrame m = MapOnto(ctx.toFrame, r, sprite->rect.w, sprite->rect.h, true);
    if (shading)
        UiBlitter::DrawShaded(ctx.frame, ctx.clip, *sprite->texture, sprite->rect, m, tint, *shading, keep);
    else
        UiBlitter::DrawTexture(ctx.frame, ctx.clip, *sprite->texture, sprite->rect, m, tint, keep);
}

void Image::DrawSliced(const UiDrawContext& ctx, const UiRect& r, Color tint, const Material* shading) {
    const PixelRect s = sprite->rect;
    const int bl = std::min(border[0], s.w), bb = std::min(border[1], s.h);
    const int br = std::min(border[2], s.w - bl), bt = std::min(border[3], s.h - bb);
    const float k = UnitsPerSpritePixel();
    float L = static_cast<float>(bl) * k, R = static_cast<float>(br) * k;
    float B = static_cast<float>(bb) * k, T = static_cast<float>(bt) * k;
    // Borders wider than the rectangle shrink together.
    if (L + R > r.width && L + R > 0) {
        const float f = r.width / (L + R);
        L *= f;
        R *= f;
    }
    if (B + T > r.height && B + T > 0) {
        const float f = r.height / (B + T);
        B *= f;
        T *= f;
    }
    // Columns and rows: texel offsets (from the left / top) and local extents.
    const int tx[4] = {0, bl, s.w - br, s.w};
    const int ty[4] = {0, bt, s.h - bb, s.h}; // from the top
    const float lx[4] = {r.x, r.x + L, r.XMax() - R, r.XMax()};
    const float ly[4] = {r.YMax(), r.YMax() - T, r.y + B, r.y}; // top to bottom
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            const int tw = tx[col + 1] - tx[col], th = ty[row + 1] - ty[row];
            if (tw <= 0 || th <= 0) continue;
            const UiRect dest = UiRect::FromMinMax({lx[col], ly[row + 1]}, {lx[col + 1], ly[row]});
            if (dest.Empty()) continue;
            const PixelRect piece{s.x + tx[col], s.y + ty[row], tw, th};
            const TexelToFrame m = MapOnto(ctx.toFrame, dest, tw, th, true);
            if (shading)
                UiBlitter::DrawShaded(ctx.frame, ctx.clip, *sprite->texture, piece, m, tint, *shading);
            else
                UiBlitter::DrawTexture(ctx.frame, ctx.clip, *sprite->texture, piece, m, tint);
        }
}

} // namespace velmo
