#pragma once
#include <cstdint>
#include <string_view>

namespace velmo {

class FrameBuffer;

// A small fixed bitmap font compiled into the program (printable ASCII, 5x8 pixels in a 6x10 cell), for
// the few texts that must show even when the content's own fonts are what is broken: the error screen and
// short notices. Other characters show as '?'.
class BuiltinFont {
public:
    static constexpr int CELL_WIDTH = 6;
    static constexpr int CELL_HEIGHT = 10;

    // Draws one line at (x, y), the top left of its first cell, each font pixel `scale` frame pixels wide;
    // whatever falls outside the frame is clipped.
    static void DrawLine(FrameBuffer& frame, int x, int y, std::string_view text, uint32_t argb, int scale);
    // Characters of `text` as drawn (a UTF-8 sequence counts once).
    static int Length(std::string_view text);
};

} // namespace velmo
