#pragma once
#include "engine/core/Color.h"
#include "engine/render/SpriteBlitter.h"
#include "engine/ui/CanvasAffine.h"
#include "engine/ui/TextElement.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextRuns.h"
#include "engine/ui/UiRect.h"

#include <memory>
#include <string>
#include <vector>

namespace velmo {

class FrameBuffer;
class Font;
class SpriteSheet;
struct TextSettings;

// The parsed and laid-out text of one label, kept until something that shapes it changes (the text,
// font, sizes, alignment, wrapping, spacing, sprite set or the rectangle); the glyph bitmaps are the
// font's. Redrawing an unchanged label is only the blending of its cached glyphs.
class TextBlock {
public:
    // The layout for these settings in `rect` (the font size chosen when auto-sizing).
    const TextLayout::Result& Layout(const TextSettings& s, const UiRect& rect);
    const std::vector<TextElement>& Elements(const TextSettings& s);
    // Measured without a width limit, and the height at `width`.
    float PreferredWidth(const TextSettings& s);
    float PreferredHeight(const TextSettings& s, float width);
    // Draws the last layout: `color` is the label's colour (alpha includes the canvas groups).
    void Draw(FrameBuffer& frame, const UiRect& clip, const CanvasAffine& toFrame, Color color,
              int maxVisible);
    // Laid out again since creation (tests and benchmarks check that an unchanged label is not).
    int LayoutCount() const { return layoutCount_; }
    const TextRuns& Runs() const { return runs_; }

private:
    struct ParseKey {
        std::string text;
        bool rich = true;
        const SpriteSheet* sprites = nullptr;
        bool operator==(const ParseKey&) const = default;
    };
    struct LayoutKey {
        const Font* font = nullptr;
        float size = 0, minSize = 0, maxSize = 0;
        bool autoSize = false, wrap = true;
        int alignment = 0;
        float lineSpacing = 0, charSpacing = 0;
        UiRect rect;
        bool operator==(const LayoutKey&) const = default;
    };
    LayoutKey KeyFor(const TextSettings& s, const UiRect& rect) const;
    void Relayout(const TextSettings& s, const UiRect& rect, TextLayout::Result& out, float& usedSize);

    ParseKey parseKey_;
    bool parsed_ = false;
    uint64_t parseVersion_ = 0;
    std::vector<TextElement> elements_;
    LayoutKey layoutKey_;
    uint64_t layoutParseVersion_ = ~0ull;
    TextLayout::Result layout_;
    // Measurements, cached the same way.
    LayoutKey prefWKey_, prefHKey_;
    uint64_t prefWVersion_ = ~0ull, prefHVersion_ = ~0ull;
    float prefW_ = 0, prefH_ = 0;
    void BuildRuns(float fx, float fy, int maxVisible);
    void DrawSprites(FrameBuffer& frame, const UiRect& clip, const CanvasAffine& toFrame, float alpha,
                     int maxVisible, bool snap);

    // Premultiplied colours per placed element at the label's full alpha (its alpha applies when drawn).
    std::vector<uint32_t> premul_;
    Color lastColor_{-1, -1, -1, -1};
    uint64_t premulLayout_ = ~0ull;
    // The composited runs and what they were built for.
    TextRuns runs_;
    bool runsValid_ = false, runsTooLarge_ = false;
    uint64_t runsLayout_ = ~0ull;
    Color runsColor_;
    int runsVisible_ = 0;
    float runsFx_ = 0, runsFy_ = 0;
    uint64_t layoutVersion_ = 0;
    int layoutCount_ = 0;
};

} // namespace velmo
