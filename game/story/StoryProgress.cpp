/*
 * Forwards the progress service's calls to the static story managers, so a caller holding the
 * service needs none of them directly. It keeps no state of its own; only the making of a new
 * quest entry adds logic here.
 */
#include "game/story/StoryProgress.h"

#include "engine/core/Log.h"
#include "game/story/AchievementManager.h"
#include "game/story/CollectibleManager.h"
#include "game/story/InventoryManager.h"
#include "game/story/QuestManager.h"
#include "game/story/VerevuvStoryManager.h"

namespace velmo {

void StoryProgress::InitStoryPages(std::shared_ptr<VerevuvStoryLibrary> library) {
    VerevuvStoryManager::Init(std::move(library));
}

void StoryProgress::ReportStoredAchievements() {
    AchievementManager::TryToUnlockAllAchievedAchievement();
    InventoryManager::Init();
    CollectibleManager::Init();
}

int StoryProgress::PageLibraryLength() const {
    return VerevuvStoryManager::PageCount();
}

void StoryProgress::InitStartingItems(SessionData& session) {
    InventoryManager::InitStartingItem(session);
}

// Builds an entry at progress 0 and returns it without touching either list; storing it is up to
// the caller. An empty key also finds no asset, so it is logged and still returned.
QuestSaveData StoryProgress::NewQuest(const std::string& key) {
    // The entry keeps its key without the asset, so content that adds the asset later shows it again.
    if (!QuestManager::GetQuestData(key))
        Log::Error("There is no quest '{}' (resource '{}{}'); its entry is kept by key", key,
                   QuestManager::GLOBAL_VARIABLE_RESOURCE_FOLDER_PATH, key);
    return QuestSaveData{key, 0};
}

void StoryProgress::UnlockAchievement(const std::string& name) {
    AchievementManager::UnlockAchievement(name);
}

} // namespace velmo
