#pragma once
#include "engine/flow/Command.h"
#include "game/core/InteractionItemObject.h"

#include <memory>

namespace velmo {

// Takes one copy of the item away; with resetInteractionMenuIndex the wheel opens on its first option
// next time.
class RemoveItemFromInventory : public Command {
public:
    std::shared_ptr<InteractionItemObject> item;
    bool playSound = true; // no sound: taking an item away is silent
    bool resetInteractionMenuIndex = true;
    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("item", item);
        v("playSound", playSound);
        v("resetInteractionMenuIndex", resetInteractionMenuIndex);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
