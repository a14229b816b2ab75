#pragma once
#include "engine/core/Asset.h"

#include <memory>
#include <string>

namespace velmo {

// One language the game offers: its name as the text source names it, and its fonts.
struct LocalizationLanguageData {
    std::string code;
    std::shared_ptr<Asset> glyphexFont;
    std::shared_ptr<Asset> glyphexFontOverlay;
    std::shared_ptr<Asset> glyphexFontOverlayStory;
    std::shared_ptr<Asset> glyphexFontPauseMenu;
    float fontSizeMultiplier = 1;

    template <class V> void Fields(V& v) {
        v("code", code);
        v("glyphexFont", glyphexFont);
        v("glyphexFontOverlay", glyphexFontOverlay);
        v("glyphexFontOverlayStory", glyphexFontOverlayStory);
        v("glyphexFontPauseMenu", glyphexFontPauseMenu);
        v("fontSizeMultiplier", fontSizeMultiplier);
    }
};

} // namespace velmo
