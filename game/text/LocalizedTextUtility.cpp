#include "game/text/LocalizedTextUtility.h"

#include "engine/ui/Font.h"
#include "engine/ui/TextLabel.h"
#include "game/text/LocalizationManager.h"

namespace velmo {

void LocalizedTextUtility::UpdateTextFont() {
    TextLabel* l = targetGlyphex.Get();
    const LocalizationLanguageData* lang = LocalizationManager::GetActiveLanguageData();
    if (!l || !lang) return;
    const auto& font = IsPauseMenu     ? lang->glyphexFontPauseMenu
                       : IsOverlayText ? lang->glyphexFontOverlay
                                       : lang->glyphexFont;
    if (auto f = std::dynamic_pointer_cast<Font>(font)) l->SetFont(f);
}

void LocalizedTextUtility::SetText(const std::string& text) {
    if (TextLabel* l = targetGlyphex.Get()) l->SetText(text);
}

} // namespace velmo
