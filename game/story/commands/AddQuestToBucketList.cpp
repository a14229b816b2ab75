/*
 * Appends the chosen quest to the bucket list at progress 0, or warns without one, and continues.
 */
#include "game/story/commands/AddQuestToBucketList.h"

#include "engine/core/Log.h"
#include "game/core/GameContext.h"
#include "game/story/QuestManager.h"

namespace velmo {

std::string AddQuestToBucketList::GetSummary() const {
    return questData ? questData->Name() : "Error: no quest";
}

// Running this twice appends two entries; later progress reaches only the first.
void AddQuestToBucketList::OnEnter() {
    if (questData)
        QuestManager::AddQuestIntoBucketList(*questData);
    else
        Log::Warning("{} has no quest; nothing added", CommandCaller(*this));
    Continue();
}

} // namespace velmo
