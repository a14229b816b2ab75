#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/TextSettings.h"

#include <string>

namespace velmo {

// A rich-text label on a canvas (TextSettings says what it can do). The whole text is laid out in the
// rectangle first; `maxVisibleCharacters` then only decides how much of it is drawn. It reports its
// measured size to layout groups and content-size fitters. Change the text through SetText (or mark the
// layout dirty after writing the field) so layouts around it follow at once.
class TextLabel : public Graphic, public TextSettings {
public:
    template <class V> void Fields(V& v) {
        Graphic::Fields(v);
        TextFields(v);
    }

    void SetText(const std::string& t);
    const std::string& GetText() const { return text; }
    void SetFontSize(float size);
    void SetFont(std::shared_ptr<Font> f);
    void SetMaxVisibleCharacters(int count) { maxVisibleCharacters = count; }
    // Characters after parsing (tags removed; spaces, line breaks and sprites count).
    int CharacterCount();
    // The layout in the current rectangle.
    const TextLayout::Result& GetLayout();
    // The size in use (the fitted one when auto-sizing).
    float CurrentFontSize() { return GetLayout().fontSize; }
    TextBlock& Block() { return block_; }

    void Draw(const UiDrawContext& ctx) override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;

private:
    mutable TextBlock block_;
    std::string markedText_;
};

} // namespace velmo
