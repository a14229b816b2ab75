/*
 * Has the achievement manager unlock every achievement in one call, then continues the flow.
 */
#include "game/story/commands/UnlockAllAchievements.h"

#include "game/story/AchievementManager.h"

namespace velmo {

std::string UnlockAllAchievements::GetSummary() const {
    return "";
}

void UnlockAllAchievements::OnEnter() {
    AchievementManager::UnlockAllAchievements();
    Continue();
}

} // namespace velmo
