/*
 * Records the collectibles found in the current session and queues a toast for each first find.
 * Init stores the catalogue in GameState, where Library reads it. AddCollectible does not consult
 * that catalogue, so a key outside it is recorded as well.
 */
#include "game/story/CollectibleManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/core/GameContext.h"
#include "game/core/SessionData.h"
#include "game/core/VelmoMainManager.h"
#include "game/story/NotificationManager.h"
#include "game/text/LocalizationManager.h"

#include <algorithm>

namespace velmo {

namespace {

struct LoadedLibrary {
    std::shared_ptr<CollectibleLibrary> library;
};

} // namespace

void CollectibleManager::Init() {
    GameState<LoadedLibrary>().library =
        Engine::Get().GetResources().Load<CollectibleLibrary>(CollectibleLibrary::RESOURCE_PATH);
}

CollectibleLibrary* CollectibleManager::Library() {
    return GameState<LoadedLibrary>().library.get();
}

void CollectibleManager::AddCollectible(const std::string& name) {
    if (name.empty()) {
        Log::Warning("Collectibles: a collectible without a key was not added");
        return;
    }
    SessionData* s = VelmoMainManager::CurrentSessionData();
    // Without a session the find is dropped without a log line or a toast.
    if (!s) return;
    auto& found = s->collectedCollectibleList;
    // A repeat find stops here, before the new list and the toast: adding the same key twice in a
    // row makes one entry per list and one toast.
    if (std::find(found.begin(), found.end(), name) != found.end()) return;
    found.push_back(name);
    s->newCollectibleList.push_back(name);
    NotificationManager::AddNotificationCollectible(
        LocalizationManager::GetLocalizedValue(LocalizationCategory::Collectible, name));
}

void CollectibleManager::AddCollectible(const CollectibleItem* item) {
    if (item) AddCollectible(item->Name());
}

} // namespace velmo
