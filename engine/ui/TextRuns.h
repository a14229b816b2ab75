#pragma once
#include <cstdint>
#include <vector>

namespace velmo {

// A label's glyphs composited once into runs of covered pixels per row (premultiplied ARGB, relative to
// the label's whole-pixel origin). Drawing an unchanged label is then one pass over these runs, with no
// per-glyph work.
struct TextRuns {
    struct Run {
        int16_t x = 0, y = 0;
        uint16_t length = 0;
        bool opaque = false; // every pixel fully covering: copied, not blended
        uint32_t offset = 0; // into pixels
    };
    std::vector<Run> runs;
    std::vector<uint32_t> pixels;
    void Clear() {
        runs.clear();
        pixels.clear();
    }
};

} // namespace velmo
