#pragma once
#include "engine/core/Color.h"

#include <string>

namespace velmo {

class FrameBuffer;
class Material;

// The full-frame shaders of the post-effect stage, computed on a finished frame's pixels (premultiplied
// ARGB; the alpha is kept). Each reads its parameters from a material by name; Apply picks the shader by the
// material's shader name:
//  - "Hidden/ChromaticAberration": vectors "u_redOffset", "u_greenOffset", "u_blueOffset" (x, y in screen
//    fractions, y up: each channel's copy moves by its offset), float "u_alpha" (how much of the split
//    shows over the plain frame), colour "u_tint" (laid over the result by its alpha);
//  - "Glitch": floats "_Intensity" (0..1) and "_Time" (seconds; the pattern changes 15 times a second);
//  - "Sepia": float "_Amount" (0..1, default 1);
//  - "Grayscale": float "_EffectAmount" (0..1, default 1);
//  - "Multiply": colour "_Color" (its alpha says how much it multiplies).
class FrameShaders {
public:
    static constexpr const char* CHROMATIC_ABERRATION = "Hidden/ChromaticAberration";
    static constexpr const char* GLITCH = "Glitch";
    static constexpr const char* SEPIA = "Sepia";
    static constexpr const char* GRAYSCALE = "Grayscale";
    static constexpr const char* MULTIPLY = "Multiply";

    static bool Knows(const std::string& shader);
    // False, with the frame left alone, for a shader name it does not know.
    static bool Apply(const Material& material, FrameBuffer& frame);

    struct Offset {
        float x = 0, y = 0;
    };
    static void ChromaticAberration(FrameBuffer& frame, Offset red, Offset green, Offset blue, float alpha,
                                    Color tint);
    static void Glitch(FrameBuffer& frame, float intensity, float time);
    static void Sepia(FrameBuffer& frame, float amount);
    static void Grayscale(FrameBuffer& frame, float amount);
    static void Multiply(FrameBuffer& frame, Color color);

    // One pixel's sepia and grey (premultiplied ARGB in and out), shared with the sprite shaders.
    static uint32_t SepiaPixel(uint32_t p, uint32_t amount256);
    static uint32_t GrayPixel(uint32_t p, uint32_t amount256);
};

} // namespace velmo
