/*
 * Passes the set amount to both quest lists through the quest manager, then continues the flow. A
 * missing quest is logged, and shown as an error in the summary.
 */
#include "game/story/commands/AddQuestProgress.h"

#include "engine/core/Log.h"
#include "game/core/GameContext.h"
#include "game/story/QuestManager.h"

#include <sstream>

namespace velmo {

std::string AddQuestProgress::GetSummary() const {
    std::ostringstream s;
    s << (questData ? questData->Name() : std::string("Error: no quest")) << " +" << progress;
    return s.str();
}

void AddQuestProgress::OnEnter() {
    if (questData)
        QuestManager::AddProgress(*questData, progress);
    else
        Log::Warning("{} has no quest; no progress", CommandCaller(*this));
    Continue();
}

} // namespace velmo
