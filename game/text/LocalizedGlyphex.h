#pragma once
#include "engine/ui/TextLabel.h"
#include "game/text/LocalizedText.h"

namespace velmo {

// A localised rich-text label on a canvas: button tags become icons, the font follows the label's role.
class LocalizedGlyphex : public LocalizedText {
public:
    float initialFontSizeMax = 0;
    float initialFontSizeMin = 0;

    template <class V> void Fields(V& v) {
        LocalizedText::Fields(v);
        v("initialFontSizeMax", initialFontSizeMax);
        v("initialFontSizeMin", initialFontSizeMin);
    }
    void SetInitialFontSize() override;
    void UpdateText() override;
    void SetText(const std::string& text) override;
    TextLabel* Label() const;
};

} // namespace velmo
