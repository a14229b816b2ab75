#include "game/text/LocalizedGlyphex.h"

#include "engine/ui/Font.h"
#include "engine/ui/TextLabel.h"
#include "game/text/ButtonLegendManager.h"
#include "game/text/LocalizationManager.h"

namespace velmo {

namespace {
std::string RewriteButtons(const std::string& t) {
    return ButtonLegendManager::Instance().ReplaceButtonTagInString(t);
}
} // namespace

TextLabel* LocalizedGlyphex::Label() const {
    return gameObject()->GetComponent<TextLabel>();
}

void LocalizedGlyphex::SetInitialFontSize() {
    if (TextLabel* l = Label()) {
        initialFontSize = l->fontSize;
        initialFontSizeMax = l->fontSizeMax;
        initialFontSizeMin = l->fontSizeMin;
    }
}

void LocalizedGlyphex::UpdateText() {
    TextLabel* l = Label();
    if (!l) return;
    if (autoUpdateText) l->SetText(GetText(RewriteButtons));
    const LocalizationLanguageData* lang = LocalizationManager::GetActiveLanguageData();
    if (!lang) return;
    const std::shared_ptr<Asset>& font = IsPauseMenu      ? lang->glyphexFontPauseMenu
                                         : IsOverlayText  ? lang->glyphexFontOverlay
                                         : IsOverlayStory ? lang->glyphexFontOverlayStory
                                                          : lang->glyphexFont;
    if (auto f = std::dynamic_pointer_cast<Font>(font)) l->SetFont(f);
    const float size = InitialFontSize();
    if (initialFontSizeMax == 0 && initialFontSizeMin == 0) SetInitialFontSize();
    l->SetFontSize(lang->fontSizeMultiplier * size);
    l->fontSizeMax = lang->fontSizeMultiplier * initialFontSizeMax;
    l->fontSizeMin = lang->fontSizeMultiplier * initialFontSizeMin;
}

void LocalizedGlyphex::SetText(const std::string& text) {
    if (TextLabel* l = Label()) l->SetText(text);
    UpdateText();
}

} // namespace velmo
