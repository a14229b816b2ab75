#pragma once
#include <cstdint>
#include <vector>

namespace velmo {

// One rasterised glyph of a font at one size and style: metrics in pixels and an 8-bit coverage bitmap
// with the runs of covered pixels per row, so drawing skips the empty parts.
struct Glyph {
    struct Span {
        uint16_t y, x0, x1;
    };
    uint32_t codepoint = 0;
    float advance = 0;
    // Bitmap placement from the pen on the baseline: `left` to the right, `top` up to the bitmap's top row.
    int left = 0, top = 0;
    int width = 0, height = 0;
    std::vector<uint8_t> coverage;
    std::vector<Span> spans;
    // The face that drew it (a fallback font for a character the font lacks); kerning pairs need one face.
    const void* face = nullptr;
};

} // namespace velmo
