/*
 * Gives an item to the player, then plays the sound and queues the toast, each under its own
 * switch. Without an item it warns and skips all three, but still continues so the flow does not
 * stall.
 */
#include "game/story/commands/AddItemToInventory.h"

#include "engine/core/Log.h"
#include "game/core/GameContext.h"
#include "game/core/services/AudioService.h"
#include "game/story/InventoryManager.h"
#include "game/story/NotificationManager.h"
#include "game/text/LocalizationManager.h"

namespace velmo {

std::string AddItemToInventory::GetSummary() const {
    return item ? item->Name() : "none";
}

void AddItemToInventory::OnEnter() {
    if (!item) {
        Log::Warning("{} has no item; nothing given", CommandCaller(*this));
        Continue();
        return;
    }
    InventoryManager::AddItem(item.get());
    if (playSound)
        if (auto* audio = Service<AudioService>(CommandCaller(*this))) audio->PlayOneShot(ITEM_SOUND);
    if (showNotification)
        NotificationManager::AddNotificationInventory(
            LocalizationManager::GetLocalizedValue(LocalizationCategory::Interaction, item->Name()));
    Continue();
}

} // namespace velmo
