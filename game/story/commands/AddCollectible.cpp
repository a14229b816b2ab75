/*
 * Hands the chosen collectible to its manager when the flow reaches the command. With none chosen
 * it only logs a warning; the flow continues either way.
 */
#include "game/story/commands/AddCollectible.h"

#include "engine/core/Log.h"
#include "game/core/GameContext.h"
#include "game/story/CollectibleManager.h"

namespace velmo {

std::string AddCollectible::GetSummary() const {
    return collectibleItem ? collectibleItem->Name() : "none";
}

void AddCollectible::OnEnter() {
    if (collectibleItem)
        CollectibleManager::AddCollectible(collectibleItem.get());
    else
        Log::Warning("{} has no collectible; nothing found", CommandCaller(*this));
    Continue();
}

} // namespace velmo
