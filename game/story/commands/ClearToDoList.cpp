/*
 * Clears the current objectives through the quest manager and continues, even without a
 * play-through record.
 */
#include "game/story/commands/ClearToDoList.h"

#include "game/story/QuestManager.h"

namespace velmo {

std::string ClearToDoList::GetSummary() const {
    return "";
}

void ClearToDoList::OnEnter() {
    QuestManager::ClearTodoList();
    Continue();
}

} // namespace velmo
