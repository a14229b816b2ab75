#pragma once
#include "game/core/InteractionItemObject.h"

#include <memory>
#include <string>
#include <vector>

namespace velmo {

class SessionData;

// The items the player carries, kept in the current play-through record, over the catalogue of every item
// asset of "Interaction/Item".
class InventoryManager {
public:
    static constexpr const char* RESOURCE_PATH = "Interaction/Item";

    // Loads the catalogue (start-up); a catalogue not loaded yet is loaded on first use.
    static void Init();
    static const std::vector<std::shared_ptr<InteractionItemObject>>& Items();
    // The starting copies of every catalogue item, in catalogue order, into a new record.
    static void InitStartingItem(SessionData& session);
    static void AddItem(const InteractionItemObject* item);
    // Carried once more; collected (and new) the first time. Empty keys are refused.
    static void AddItem(const std::string& name);
    static void RemoveItem(const InteractionItemObject* item);
    static void RemoveItem(int index);
    static void ResetInventory();
    // The catalogue item of that key, or null.
    static InteractionItemObject* GetItem(const std::string& name);
    static bool Owns(const std::string& name);

private:
    static void AddItemTo(SessionData& session, const std::string& name);
};

} // namespace velmo
