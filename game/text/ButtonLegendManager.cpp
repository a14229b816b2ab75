#include "game/text/ButtonLegendManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/input/InputBinding.h"
#include "engine/ui/TextSettings.h"
#include "game/core/GameContext.h"

namespace velmo {

namespace {
struct LegendHolder {
    std::unique_ptr<ButtonLegendManager> instance;
};
} // namespace

ButtonLegendManager& ButtonLegendManager::Instance() {
    auto& instance = GameState<LegendHolder>().instance;
    if (!instance) instance.reset(new ButtonLegendManager());
    return *instance;
}

ButtonLegendManager::ButtonLegendManager() {
    for (auto& [type, name] : EnumInfo<KeyBindingType>::values)
        keyCodeLookupTexts.push_back(std::string("<Button") + name + ">");
    if (Engine* e = Engine::TryGet())
        library = e->GetResources().Load<ButtonLegendLibrary>(ButtonLegendLibrary::RESOURCE_PATH);
    if (library && library->glyphSpriteSet) TextSettings::SetDefaultSpriteSet(library->glyphSpriteSet);
}

std::string ButtonLegendManager::ReplaceButtonTagInString(std::string text) const {
    const auto& values = EnumInfo<KeyBindingType>::values;
    for (size_t i = 0; i < keyCodeLookupTexts.size() && i < std::size(values); ++i) {
        const std::string& tag = keyCodeLookupTexts[i];
        if (text.find(tag) == std::string::npos) continue;
        const std::string glyph = GetButtonGlyphexTag(values[i].first);
        for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + glyph.size()))
            text.replace(at, tag.size(), glyph);
    }
    return text;
}

std::string ButtonLegendManager::GetButtonGlyphexTag(KeyBindingType type) {
    return std::string("<sprite name=Mobile_") + EnumName(type) + ">";
}

std::shared_ptr<Sprite> ButtonLegendManager::GetMobileButtonSprite(KeyBindingType type) const {
    MobileButtonData* d = library ? library->GetMobileButtonData(type) : nullptr;
    return d ? d->sprite : nullptr;
}

std::string ButtonLegendManager::GetControllerButtonName(const InputBinding& binding,
                                                         VelmoMainManager::Platform platform) {
    const char* prefix = "";
    switch (platform) {
    case VelmoMainManager::Platform::Playstation:
        prefix = "PS";
        break;
    case VelmoMainManager::Platform::Xbox:
        prefix = "Xbox";
        break;
    case VelmoMainManager::Platform::NintendoSwitch:
        prefix = "Switch";
        break;
    default:
        break;
    }
    return std::string(prefix) + "_" + EnumName(binding.Control());
}

std::shared_ptr<Sprite>
ButtonLegendManager::GetControllerButtonSprite(const InputBinding& binding,
                                               VelmoMainManager::Platform platform) const {
    GamepadButtonData* d = library ? library->GetGamepadButtonData(binding.Control()) : nullptr;
    return d ? d->GetIcon(platform) : nullptr;
}

} // namespace velmo
