#pragma once
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace velmo {

class FrameBuffer;
class Texture;

// Affine map from a sprite's texel space (u to the right, v down from the top of its rectangle) to frame
// pixels (x to the right, y down): frame = origin + u * du + v * dv.
struct TexelToFrame {
    float ox = 0, oy = 0;
    float dux = 1, duy = 0;
    float dvx = 0, dvy = 1;
};

// Our own software blits on the premultiplied-ARGB frame. A frame pixel takes the texel under its centre
// (nearest sampling), so the result depends only on the inputs: identical headless and in a window.
class SpriteBlitter {
public:
    // Draws the rectangle of `texture` through `map`, multiplied by `tint` (colour and alpha), blended
    // over the frame. Axis-aligned maps (mirrors and scales included) take a row-wise fast path.
    static void Blit(FrameBuffer& frame, const Texture& texture, PixelRect rect, const TexelToFrame& map,
                     Color tint);
    // Blends a flat colour over the frame pixels whose centres lie in [x0, x1) x [y0, y1).
    static void FillRect(FrameBuffer& frame, float x0, float y0, float x1, float y1, Color color);
    // Premultiplied ARGB of a straight colour.
    static uint32_t Premultiply(Color c);
};

} // namespace velmo
