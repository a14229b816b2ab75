/*
 * Passes the chosen achievement to its manager, or logs a warning when none is set. Both branches
 * reach Continue, so a missing asset does not halt the flow.
 */
#include "game/story/commands/UnlockAchievement.h"

#include "engine/core/Log.h"
#include "game/core/GameContext.h"
#include "game/story/AchievementManager.h"

namespace velmo {

std::string UnlockAchievement::GetSummary() const {
    return achievement ? achievement->Name() : "Error: no achievement";
}

void UnlockAchievement::OnEnter() {
    if (achievement)
        AchievementManager::UnlockAchievement(*achievement);
    else
        Log::Warning("{} has no achievement; nothing unlocked", CommandCaller(*this));
    Continue();
}

} // namespace velmo
