#include "game/dialogue/VelmoCharacterName.h"

#include "game/text/LocalizationManager.h"

namespace velmo {

std::string VelmoCharacterName::GetName(const std::string& name) {
    for (const char* main : {"Zuzu", "Zizo", "Verevuv", "Marin", "Lulu", "Zuva"})
        if (name == main)
            return LocalizationManager::GetLocalizedValue(LocalizationCategory::Character, name);
    return {};
}

} // namespace velmo
