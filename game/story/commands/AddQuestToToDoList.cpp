#include "game/story/commands/AddQuestToToDoList.h"

#include "engine/core/Log.h"
#include "game/core/GameContext.h"
#include "game/story/QuestManager.h"

namespace velmo {

std::string AddQuestToToDoList::GetSummary() const {
    return questData ? questData->Name() : "Error: no quest";
}

void AddQuestToToDoList::OnEnter() {
    if (!questData) Log::Warning("{} has no quest; nothing added", CommandCaller(*this));
    // By key: two quests that read alike in one language are still two objectives.
    else if (!QuestManager::IsOnTodoList(questData->Name()))
        QuestManager::AddQuestIntoTodoList(*questData, useNotification);
    Continue();
}

} // namespace velmo
