/*
 * Resets the carried inventory through its manager and continues the flow at once, with no toast.
 */
#include "game/story/commands/RemoveAllItemFromInventory.h"

#include "game/story/InventoryManager.h"

namespace velmo {

std::string RemoveAllItemFromInventory::GetSummary() const {
    return "";
}

void RemoveAllItemFromInventory::OnEnter() {
    InventoryManager::ResetInventory();
    Continue();
}

} // namespace velmo
