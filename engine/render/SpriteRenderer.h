#pragma once
#include "engine/core/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace velmo {

// Draws one sprite at its object's transform, tinted by `color` (alpha included). flipX mirrors it
// horizontally about its pivot: everywhere in the game, not mirrored means facing right.
class SpriteRenderer : public Drawable {
public:
    std::shared_ptr<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;

    template <class V> void Fields(V& v) {
        Drawable::Fields(v);
        v("sprite", sprite);
        v("color", color);
        v("flipX", flipX);
        v("flipY", flipY);
    }

    // Only the tint's alpha; red, green and blue stay.
    void SetAlpha(float a) { color.a = a; }

    void Draw(const RenderView& view, FrameBuffer& frame) override;
    bool AsBlit(const RenderView& view, SpriteBlit& out) const override;
    // Axis-aligned world rectangle the sprite covers; false without a sprite.
    bool WorldBounds(Vec2& min, Vec2& max) const;

private:
    bool Shaded() const;
    bool MapToFrame(const RenderView& view, SpriteBlit& out) const;
};

} // namespace velmo
