/*
 * Compares actual possession with the wanted state.
 */
#include "game/story/commands/InventoryCondition.h"

#include "game/story/InventoryManager.h"

namespace velmo {

std::string InventoryCondition::GetSummary() const {
    if (!item) return "Error: No item selected";
    return item->Name() + " " + (owned ? "" : "not ") + "owned";
}

bool InventoryCondition::EvaluateCondition() {
    if (!item) return false;
    // With owned unset and the item not carried, false equals false and the condition holds.
    return InventoryManager::Owns(item->Name()) == owned;
}

} // namespace velmo
