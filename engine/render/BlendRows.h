#pragma once
#include "engine/render/Blend.h"

#include <cstdint>

namespace velmo {

// Blend's arithmetic along a row of pixels, several at a step where the processor has vectors for it (SSE2
// or AVX2 on x86, NEON on ARM), with the exact pixels of the one-at-a-time Blend functions. Depends on
// Blend.h alone, so the kernels build and are checked on their own (tools/check-arm-blend.sh).
class BlendRows {
public:
    // out[i] = t(s[i]) for n texels: every channel times its factor, (c * m) >> 8.
    static void Modulate(const uint32_t* s, uint32_t* out, int n, const Blend::Tint& t);
    // Blend::Over(d[i], s[i]) for n pixels. Groups of wholly opaque texels are copied and wholly clear ones
    // skipped without reading the frame, which inside and around a sprite is most of them.
    static void Over(uint32_t* d, const uint32_t* s, int n);
    // Eight pixels a step where the processor can (on by default there); false when asked for on a
    // processor without them.
    static bool SetWideVectors(bool on);
    static bool WideVectors();
};

} // namespace velmo
