/*
 * Keeps the carried items as a list of keys in the session, one entry per copy, beside the lists
 * of collected and newly collected keys. Additions by key or asset and the starting items all end
 * in AddItemTo, which keeps the three lists in step. Removal touches the carried list alone, so a
 * used-up item still counts as collected. The catalogue of item assets sits in GameState, loaded
 * by Init or on first use.
 */
#include "game/story/InventoryManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/core/GameContext.h"
#include "game/core/SessionData.h"
#include "game/core/VelmoMainManager.h"

#include <algorithm>

namespace velmo {

namespace {

struct Catalogue {
    // Tells an empty catalogue from one not loaded yet, so that finding no items does not cause a
    // new load on each call.
    bool loaded = false;
    std::vector<std::shared_ptr<InteractionItemObject>> items;
};

} // namespace

void InventoryManager::Init() {
    auto& c = GameState<Catalogue>();
    c.items = Engine::Get().GetResources().LoadAll<InteractionItemObject>(RESOURCE_PATH);
    c.loaded = true;
}

const std::vector<std::shared_ptr<InteractionItemObject>>& InventoryManager::Items() {
    if (!GameState<Catalogue>().loaded) Init();
    return GameState<Catalogue>().items;
}

void InventoryManager::InitStartingItem(SessionData& session) {
    for (const auto& item : Items()) {
        int copies = item->initialQuantity;
        if (copies > InteractionItemObject::MAX_INITIAL_QUANTITY) {
            Log::Warning("Item '{}': initialQuantity {} is more than {}; {} given", item->Path(), copies,
                         InteractionItemObject::MAX_INITIAL_QUANTITY,
                         InteractionItemObject::MAX_INITIAL_QUANTITY);
            copies = InteractionItemObject::MAX_INITIAL_QUANTITY;
        }
        // Two copies put the key in the carried list twice but in the collected and new lists at
        // most once; zero or a negative quantity gives nothing.
        for (int i = 0; i < copies; ++i)
            AddItemTo(session, item->Name());
    }
}

void InventoryManager::AddItem(const InteractionItemObject* item) {
    if (item) AddItem(item->Name());
}

// The key is not checked against the catalogue: an unknown one is carried too, though GetItem
// returns null for it.
void InventoryManager::AddItem(const std::string& name) {
    if (name.empty()) {
        Log::Warning("Inventory: an item without a key was not added");
        return;
    }
    if (SessionData* s = VelmoMainManager::CurrentSessionData())
        AddItemTo(*s, name);
    else
        Log::Warning("Inventory: no play-through record; item '{}' not added", name);
}

void InventoryManager::AddItemTo(SessionData& s, const std::string& name) {
    s.currentItemList.push_back(name);
    // The collected list decides what is new, not the carried one, so an item removed and picked
    // up again is not marked new a second time.
    if (std::find(s.collectedItemList.begin(), s.collectedItemList.end(), name) ==
        s.collectedItemList.end()) {
        s.collectedItemList.push_back(name);
        s.newItemList.push_back(name);
    }
}

void InventoryManager::RemoveItem(const InteractionItemObject* item) {
    SessionData* s = VelmoMainManager::CurrentSessionData();
    if (!item || !s) return;
    auto& list = s->currentItemList;
    // Only the first matching copy goes: removing A from A, B, A leaves B, A.
    if (auto it = std::find(list.begin(), list.end(), item->Name()); it != list.end()) list.erase(it);
}

void InventoryManager::RemoveItem(int index) {
    SessionData* s = VelmoMainManager::CurrentSessionData();
    if (!s) return;
    // With 3 items carried, indexes 0 to 2 pass, while -1 and 3 are refused. The cast keeps the
    // comparison signed.
    if (index < 0 || index >= static_cast<int>(s->currentItemList.size())) {
        Log::Warning("Inventory: no item at {} ({} carried); nothing removed", index,
                     s->currentItemList.size());
        return;
    }
    s->currentItemList.erase(s->currentItemList.begin() + index);
}

void InventoryManager::ResetInventory() {
    if (SessionData* s = VelmoMainManager::CurrentSessionData()) s->currentItemList = {};
}

// The catalogue shares ownership of the item, so callers should not delete the pointer or rely on
// it after Init has replaced the list.
InteractionItemObject* InventoryManager::GetItem(const std::string& name) {
    for (const auto& item : Items())
        if (item->Name() == name) return item.get();
    return nullptr;
}

bool InventoryManager::Owns(const std::string& name) {
    SessionData* s = VelmoMainManager::CurrentSessionData();
    return s &&
           std::find(s->currentItemList.begin(), s->currentItemList.end(), name) != s->currentItemList.end();
}

} // namespace velmo
