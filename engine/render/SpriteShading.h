#pragma once
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBlitter.h"

#include <string>

namespace velmo {

class FrameBuffer;
class Material;
class Texture;

// Sprite shaders: how a sprite renderer whose material names one of these draws, its parameters read from
// the material by name.
//  - "SpriteGrayscale": float "_GrayscaleValue" (0 its own colours .. 1 grey);
//  - "GrayscaleTransparent": the sprite draws no colour of its own; it greys what lies beneath it by float
//    "_EffectAmount" (0..1) times its coverage (a screen-wide grey-out);
//  - "Dissolve": float "_Desintegrate" (0 whole .. 1 gone) eats the sprite away in a fixed grain, with an
//    edge of colour "_EdgeColor" (default a warm white) along the front;
//  - "Multiply": the sprite multiplies what lies beneath it instead of covering it, in colour "_Color"
//    (in place of the renderer's colour when given; white leaves the frame as it is).
class SpriteShading {
public:
    static constexpr const char* SPRITE_GRAYSCALE = "SpriteGrayscale";
    static constexpr const char* GRAYSCALE_TRANSPARENT = "GrayscaleTransparent";
    static constexpr const char* DISSOLVE = "Dissolve";
    static constexpr const char* MULTIPLY = "Multiply";

    static bool Knows(const std::string& shader);
    // Draws as SpriteBlitter::Blit would, through the material's shader; false (nothing drawn) when the
    // shader is none of these.
    static bool Blit(FrameBuffer& frame, const Texture& texture, PixelRect rect, const TexelToFrame& map,
                     Color tint, const Material& material);
};

} // namespace velmo
