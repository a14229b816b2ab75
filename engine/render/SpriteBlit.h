#pragma once
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace velmo {

class Texture;

// Affine map from a sprite's texel space (u to the right, v down from the top of its rectangle) to frame
// pixels (x to the right, y down): frame = origin + u * du + v * dv.
struct TexelToFrame {
    float ox = 0, oy = 0;
    float dux = 1, duy = 0;
    float dvx = 0, dvy = 1;
};

// One sprite blit as the renderer hands it over: drawn later, with others, in bands of rows.
struct SpriteBlit {
    const Texture* texture = nullptr;
    PixelRect rect;
    TexelToFrame map;
    Color tint;
};

} // namespace velmo
