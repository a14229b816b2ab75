#pragma once
#include "game/core/QuestSaveData.h"
#include "game/story/QuestData.h"

#include <memory>
#include <string>
#include <vector>

namespace velmo {

// The to-do list of current objectives and the bucket list of side goals, kept in the current play-through
// record. A quest is named everywhere by its asset's name.
class QuestManager {
public:
    static constexpr const char* GLOBAL_VARIABLE_RESOURCE_FOLDER_PATH = "Quest/";

    // Null when there is no such asset.
    static std::shared_ptr<QuestData> GetQuestData(const std::string& key);
    // With useNotification the new-objective toast comes first. No test for duplicates.
    static void AddQuestIntoTodoList(const QuestData& target, bool useNotification);
    static void AddQuestIntoBucketList(const QuestData& target);
    // Advances the quest on both lists; each list that completes it queues its toast.
    static void AddProgress(const QuestData& questData, float progress);
    static void AddProgressIntoTodoList(const QuestData& questData, float progress);
    static void AddProgressIntoBucketList(const QuestData& questData, float progress);
    // True when this call completed the quest. A complete quest never advances again; a non-finite amount
    // is refused.
    static bool AddProgressIntoList(const QuestData& questData, float progress,
                                    std::vector<QuestSaveData>& list);
    static void ClearTodoList();
    // The to-do entry first, then the bucket-list one; null on neither.
    static QuestSaveData* GetQuestSaveData(const QuestData& quest);
    static QuestSaveData* GetQuestSaveData(const QuestData& quest, std::vector<QuestSaveData>& list);
    static bool IsOnTodoList(const std::string& key);
};

} // namespace velmo
