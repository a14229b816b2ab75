/*
 * Has the achievement manager reset all achievements, then lets the flow continue.
 */
#include "game/story/commands/ResetAllAchievements.h"

#include "game/story/AchievementManager.h"

namespace velmo {

std::string ResetAllAchievements::GetSummary() const {
    return "";
}

void ResetAllAchievements::OnEnter() {
    AchievementManager::ResetAllAchievements();
    Continue();
}

} // namespace velmo
