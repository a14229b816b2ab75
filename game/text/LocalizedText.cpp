#include "game/text/LocalizedText.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/text/LetterCase.h"
#include "game/text/LocalizationManager.h"

namespace velmo {

void LocalizedText::SetKey(std::shared_ptr<LocalizationKey> k) {
    key = std::move(k);
    UpdateText();
}

float LocalizedText::InitialFontSize() {
    if (initialFontSize == 0) SetInitialFontSize();
    return initialFontSize;
}

std::string LocalizedText::GetText(std::string (*rewrite)(const std::string&)) const {
    std::string t = key ? LocalizationManager::GetLocalizedValue(key.get()) : std::string();
    if (rewrite) t = rewrite(t);
    switch (letterCase) {
    case LeterCase::Uppercase:
        return LetterCase::Upper(t);
    case LeterCase::Lowercase:
        return LetterCase::Lower(t);
    case LeterCase::Capitalisation:
        return LetterCase::Capitalise(t);
    default:
        return t;
    }
}

void LocalizedText::OnEnable() {
    if (LocalizationManager::HasInitizialized()) UpdateText();
}

void LocalizedText::UpdateAll() {
    for (LocalizedText* t : Engine::Get().Scenes().FindObjectsOfType<LocalizedText>())
        if (t->IsActiveAndEnabled()) t->UpdateText();
}

} // namespace velmo
