/*
 * Resolves a quest's displayed text from its asset name on every call.
 */
#include "game/story/QuestData.h"

#include "game/text/LocalizationManager.h"

namespace velmo {

std::string QuestData::GetText() const {
    return LocalizationManager::GetLocalizedValue(LocalizationCategory::Quest, Name());
}

} // namespace velmo
