#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace velmo {

// Repeats one sprite over a rectangle of `size` world units (at scale 1), centred on the object's position
// like a sprite with a centre pivot: long cloud strips, fences, floors. Whole copies start at the left
// edge; the last one on each axis is cut to fit. A size of 0 on an axis draws one copy's extent there.
class TiledSpriteRenderer : public Drawable {
public:
    std::shared_ptr<Sprite> sprite;
    Color color;
    Vec2 size{0, 0};

    template <class V> void Fields(V& v) {
        Drawable::Fields(v);
        v("sprite", sprite);
        v("color", color);
        v("size", size);
    }

    // The drawn size in world units at scale 1: `size`, with a zero axis taken from the sprite.
    Vec2 DrawnSize() const;

    void Draw(const RenderView& view, FrameBuffer& frame) override;
};

} // namespace velmo
