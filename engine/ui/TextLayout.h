#pragma once
#include "engine/core/Color.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextElement.h"
#include "engine/ui/UiRect.h"

#include <limits>
#include <vector>

namespace velmo {

class Font;
class Sprite;
struct Glyph;

// Lays out parsed rich text in a rectangle (local units, y up). Lines break at phrase ends where one
// fits: spaces, zero-width spaces (U+200B, which content puts between the phrases of Japanese text)
// and Japanese closing marks; else between two ideographs or kana; else inside a word too long for a
// line. Japanese line-breaking rules hold at every break: no line starts with a closing bracket,
// punctuation, a small kana or the prolonged sound mark, none ends with an opening bracket. Lines are
// aligned by `alignment`; extra line spacing in hundredths of the font size. Every element gets its
// place, visible or not, so revealing characters by count never moves the others.
class TextLayout {
public:
    struct Options {
        float fontSize = 16;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = true;
        float lineSpacing = 0;
        float characterSpacing = 0;
    };
    struct Placed {
        int element = 0; // index in the parsed text
        int line = 0;
        const Glyph* glyph = nullptr;
        const Sprite* sprite = nullptr;
        // The glyph bitmap's (or sprite's) top-left corner, and the sprite's size.
        float x = 0, y = 0, w = 0, h = 0;
        // The pen on the baseline where the element starts, and its advance.
        float penX = 0, baseline = 0, advance = 0;
    };
    struct Line {
        int first = 0, last = 0; // elements [first, last)
        float width = 0;         // without trailing spaces
        float ascent = 0, descent = 0, baseline = 0;
        float x = 0; // left edge after alignment
    };
    struct Result {
        std::vector<Placed> placed;
        std::vector<Line> lines;
        float width = 0;  // the widest line
        float height = 0; // from the first line's top to the last line's bottom
        float fontSize = 0;
    };

    static constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

    // `rect`'s width bounds the lines when wrapping (UNBOUNDED width: never wrap).
    static void Build(const std::vector<TextElement>& elements, Font& font, const UiRect& rect,
                      const Options& options, Result& out);
    // The largest size in [minSize, maxSize] whose layout fits the rectangle (minSize when none does).
    static float FitSize(const std::vector<TextElement>& elements, Font& font, const UiRect& rect,
                         Options options, float minSize, float maxSize);
    static bool IsCjk(uint32_t cp);
};

} // namespace velmo
