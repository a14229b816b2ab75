/*
 * Compares a quest's stored progress with the wanted state.
 */
#include "game/story/commands/QuestCondition.h"

#include "game/story/QuestManager.h"

namespace velmo {

std::string QuestCondition::GetSummary() const {
    if (!quest) return "Error: No quest selected";
    return quest->Name() + " " + (completed ? "completed" : "not completed");
}

bool QuestCondition::EvaluateCondition() {
    if (!quest) return !completed;
    // A to-do entry at 0 of 1 reads as not complete even if the bucket-list entry is finished.
    const QuestSaveData* entry = QuestManager::GetQuestSaveData(*quest);
    const bool done = entry && quest->CheckComplete(entry->progress);
    return done == completed;
}

} // namespace velmo
