/*
 * Takes an item from the player and, if asked, resets the interaction wheel.
 */
#include "game/story/commands/RemoveItemFromInventory.h"

#include "engine/core/Log.h"
#include "game/core/GameContext.h"
#include "game/story/InventoryManager.h"
#include "game/world/InteractionMenu.h"

namespace velmo {

std::string RemoveItemFromInventory::GetSummary() const {
    return item ? item->Name() : "none";
}

void RemoveItemFromInventory::OnEnter() {
    if (item)
        InventoryManager::RemoveItem(item.get());
    else
        Log::Warning("{} has no item; nothing taken", CommandCaller(*this));
    // Independent of the item: the wheel is reset even when none was chosen. No wheel is created
    // just for this.
    if (resetInteractionMenuIndex)
        if (InteractionMenu* wheel = InteractionMenu::Existing()) wheel->ResetIndex();
    Continue();
}

} // namespace velmo
