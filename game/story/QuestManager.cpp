/*
 * Keeps quest progress as key-and-number entries in two lists of the current play-through record.
 * Adding appends an entry at 0; progress looks the entry up by key, adds the amount and reports
 * the step that crosses the requirement, which queues the list's toast. The record is fetched
 * afresh in each call, and without one the changes are dropped and the lookups find nothing.
 */
#include "game/story/QuestManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/core/SessionData.h"
#include "game/core/VelmoMainManager.h"
#include "game/story/NotificationManager.h"

#include <cmath>

namespace velmo {

namespace {

// Fetches the record for calls that change it and logs what was dropped if there is none. Callers
// must still test for null.
SessionData* Session(const char* what) {
    SessionData* s = VelmoMainManager::CurrentSessionData();
    if (!s) Log::Warning("Quests: no play-through record; {} ignored", what);
    return s;
}

} // namespace

std::shared_ptr<QuestData> QuestManager::GetQuestData(const std::string& key) {
    // An empty key would otherwise ask for the bare folder path.
    if (key.empty()) return nullptr;
    return Engine::Get().GetResources().Load<QuestData>(GLOBAL_VARIABLE_RESOURCE_FOLDER_PATH + key);
}

void QuestManager::AddQuestIntoTodoList(const QuestData& target, bool useNotification) {
    SessionData* s = Session("adding a quest");
    if (!s) return;
    // Queued only once the record is known to exist, so no toast announces a quest that was not
    // stored.
    if (useNotification) NotificationManager::AddNotificationTodoList();
    s->activeTodoList.push_back(QuestSaveData{target.Name(), 0});
}

void QuestManager::AddQuestIntoBucketList(const QuestData& target) {
    if (SessionData* s = Session("adding a bucket-list quest"))
        s->bucketList.push_back(QuestSaveData{target.Name(), 0});
}

void QuestManager::AddProgress(const QuestData& questData, float progress) {
    AddProgressIntoTodoList(questData, progress);
    AddProgressIntoBucketList(questData, progress);
}

void QuestManager::AddProgressIntoTodoList(const QuestData& questData, float progress) {
    SessionData* s = Session("quest progress");
    if (s && AddProgressIntoList(questData, progress, s->activeTodoList))
        NotificationManager::AddNotificationTodoListComplete();
}

void QuestManager::AddProgressIntoBucketList(const QuestData& questData, float progress) {
    SessionData* s = Session("quest progress");
    if (s && AddProgressIntoList(questData, progress, s->bucketList))
        NotificationManager::AddNotificationBucketListComplete();
}

// With requirement 3 and an entry at 2, adding 1 gives 3 and returns true; the next call stops at
// the completeness test and returns false, so the toast comes once. The sum is not clamped: adding
// 5 to 2 stores 7.
bool QuestManager::AddProgressIntoList(const QuestData& questData, float progress,
                                       std::vector<QuestSaveData>& list) {
    // A stored NaN would fail every later comparison, so the quest could never complete.
    if (!std::isfinite(progress)) {
        Log::Warning("Quest '{}': progress {} refused", questData.Name(), progress);
        return false;
    }
    // Only the first entry with this key advances; a duplicate further down stays as it is.
    QuestSaveData* entry = GetQuestSaveData(questData, list);
    if (!entry) return false;
    // The entry's own asset decides; an entry whose asset went missing goes by the quest handed in.
    auto asset = GetQuestData(entry->key);
    // The reference may point into the asset, so the shared pointer above must live as long as it
    // does.
    const QuestData& quest = asset ? *asset : questData;
    if (quest.CheckComplete(entry->progress)) return false;
    entry->progress += progress;
    return quest.CheckComplete(entry->progress);
}

void QuestManager::ClearTodoList() {
    if (SessionData* s = Session("clearing the to-do list")) s->activeTodoList = {};
}

// The pointer leads into the record's own vector: use it at once, since adding to or clearing that
// list can invalidate it. A to-do entry hides a bucket-list one of the same key, even if only the
// latter is complete.
QuestSaveData* QuestManager::GetQuestSaveData(const QuestData& quest) {
    SessionData* s = VelmoMainManager::CurrentSessionData();
    if (!s) return nullptr;
    if (QuestSaveData* q = GetQuestSaveData(quest, s->activeTodoList)) return q;
    return GetQuestSaveData(quest, s->bucketList);
}

QuestSaveData* QuestManager::GetQuestSaveData(const QuestData& quest, std::vector<QuestSaveData>& list) {
    for (QuestSaveData& q : list)
        if (q.key == quest.Name()) return &q;
    return nullptr;
}

// A plain query, so a missing record gives false without a warning.
bool QuestManager::IsOnTodoList(const std::string& key) {
    SessionData* s = VelmoMainManager::CurrentSessionData();
    if (!s) return false;
    for (const QuestSaveData& q : s->activeTodoList)
        if (q.key == key) return true;
    return false;
}

} // namespace velmo
