#pragma once
#include "engine/flow/Command.h"
#include "game/core/InteractionItemObject.h"

#include <memory>

namespace velmo {

// Gives the player the item, with its sound and its toast when asked.
class AddItemToInventory : public Command {
public:
    static constexpr const char* ITEM_SOUND = "event:/SFX/Generic/SFX_Item_Get_Short";

    std::shared_ptr<InteractionItemObject> item;
    bool playSound = true;
    bool showNotification = true;
    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("item", item);
        v("playSound", playSound);
        v("showNotification", showNotification);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
