#pragma once
#include "game/core/InteractionObject.h"

#include <string>

namespace velmo {

// An item the player can carry and give on the wheel: the asset "Interaction/Item/" + its key (the asset's
// name). The inventory, the wheel and the book read the same asset.
class InteractionItemObject : public InteractionObject {
public:
    static constexpr const char* RESOURCE_PATH_ITEM_ICON = "Interaction/Item/";
    // Bounds a content typo (a huge count) to what a play-through can carry.
    static constexpr int MAX_INITIAL_QUANTITY = 99;

    std::string desc;
    int initialQuantity = 0;

    template <class V> void Fields(V& v) {
        InteractionObject::Fields(v);
        v("desc", desc);
        v("initialQuantity", initialQuantity);
    }
};

} // namespace velmo
