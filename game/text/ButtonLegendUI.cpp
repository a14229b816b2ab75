#include "game/text/ButtonLegendUI.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameContext.h"
#include "game/core/UIUtility.h"
#include "game/text/ButtonLegendManager.h"
#include "game/text/LocalizationManager.h"
#include "game/text/LocalizedGlyphex.h"

namespace velmo {

void ButtonLegendUI::Show(KeyBindingType k, LocalizationGlobalKey label) {
    key = k;
    if (LocalizedGlyphex* l = actionKeyLabel.Get()) {
        l->gameObject()->SetActive(true);
        l->SetKey(LocalizationManager::GetLocalizationKey(label));
    }
    gameObject()->SetActive(true);
    Refresh();
}

void ButtonLegendUI::Show(KeyBindingType k) {
    key = k;
    if (LocalizedGlyphex* l = actionKeyLabel.Get()) l->gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    Refresh();
}

void ButtonLegendUI::Hide() {
    gameObject()->SetActive(false);
}

void ButtonLegendUI::Refresh() {
    if (GameObject* c = buttonLabelContainer.Get()) c->SetActive(false);
    if (Image* img = icon.Get()) {
        auto sprite = ButtonLegendManager::Instance().GetMobileButtonSprite(key);
        img->gameObject()->SetActive(sprite != nullptr);
        if (sprite) {
            img->SetSprite(sprite);
            img->SetNativeSize();
        } else {
            // Without its glyph the prompt would show an empty box; hidden and said once per key and run.
            struct Warned {
                bool keys[32] = {};
            };
            bool* warned = GameState<Warned>().keys;
            int k = static_cast<int>(key);
            if (k >= 0 && k < 32 && !warned[k]) {
                warned[k] = true;
                Log::Warning("No touch icon for the button {}", EnumName(key));
            }
        }
    }
    auto rect = [](GameObject* g) { return g ? g->GetComponent<RectTransform>() : nullptr; };
    GameObject* container = buttonLabelContainer.Get();
    UIUtility::RefreshContentFitter(rect(container));
    UIUtility::RefreshContentFitter(rect(container ? container->Parent() : nullptr));
    UIUtility::RefreshContentFitter(rect(gameObject()));
    UIUtility::RefreshContentFitter(rect(gameObject()->Parent()));
}

} // namespace velmo
