#pragma once
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBlit.h"

#include <vector>

namespace velmo {

class FrameBuffer;
class Texture;

// Our own software blits on the premultiplied-ARGB frame. A frame pixel takes the texel under its centre
// (nearest sampling), so the result depends only on the inputs: identical headless and in a window.
class SpriteBlitter {
public:
    // Draws the rectangle of `texture` through `map`, multiplied by `tint` (colour and alpha), blended
    // over the frame. Axis-aligned maps (mirrors and scales included) take a row-wise fast path.
    static void Blit(FrameBuffer& frame, const Texture& texture, PixelRect rect, const TexelToFrame& map,
                     Color tint);
    // Draws the blits in order, exactly as Blit would one after another; on the fast path with worker
    // threads (VELMO_RENDER_THREADS) the frame is split into bands of rows drawn side by side.
    static void BlitAll(FrameBuffer& frame, const std::vector<SpriteBlit>& blits);
    // The fast path (on unless turned off, or VELMO_FAST_BLIT=0) modulates and spreads each texel row once
    // over the frame columns it covers, skips the clear texels around a sprite and blends four pixels at a
    // time; off, the plain pixel-by-pixel loops draw. Both give the same pixels; the plain one is kept to
    // hold the fast one against.
    static void SetFastPath(bool on);
    static bool FastPath();
    // The fast path blends eight pixels a step where the processor has the vectors for it (on by default
    // there); false when asked for on a processor without them.
    static bool SetWideVectors(bool on);
    // Blends a flat colour over the frame pixels whose centres lie in [x0, x1) x [y0, y1).
    static void FillRect(FrameBuffer& frame, float x0, float y0, float x1, float y1, Color color);
    // Premultiplied ARGB of a straight colour.
    static uint32_t Premultiply(Color c);
};

} // namespace velmo
