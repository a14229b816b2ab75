#pragma once
#include "engine/core/EnumInfo.h"

namespace velmo {

// The value's name is the category of a term ("Quest/findTheKey").
enum class LocalizationCategory {
    Global = 0,
    Quest = 1,
    FairyTale = 2,
    Map = 3,
    Interaction = 4,
    InteractionDesc = 5,
    Collectible = 6,
    CollectibleDesc = 7,
    Character = 8,
    Keyboard = 9,
    ThankYouScene = 10
};

template <> struct EnumInfo<LocalizationCategory> {
    static constexpr std::pair<LocalizationCategory, const char*> values[] = {
        {LocalizationCategory::Global, "Global"},
        {LocalizationCategory::Quest, "Quest"},
        {LocalizationCategory::FairyTale, "FairyTale"},
        {LocalizationCategory::Map, "Map"},
        {LocalizationCategory::Interaction, "Interaction"},
        {LocalizationCategory::InteractionDesc, "InteractionDesc"},
        {LocalizationCategory::Collectible, "Collectible"},
        {LocalizationCategory::CollectibleDesc, "CollectibleDesc"},
        {LocalizationCategory::Character, "Character"},
        {LocalizationCategory::Keyboard, "Keyboard"},
        {LocalizationCategory::ThankYouScene, "ThankYouScene"},
    };
};

} // namespace velmo
