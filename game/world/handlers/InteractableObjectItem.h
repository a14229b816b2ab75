#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/world/InteractableObject.h"
#include "game/world/handlers/InteractionMessageHandler.h"

#include <memory>

namespace velmo {

// Runs its block when an item is used on the object: its message + "_" + the item asset's name (just the
// message without an item).
class InteractableObjectItem : public InteractionMessageHandler {
public:
    Ref<InteractableObject> interactableObject;
    // The item asset ("Interaction/Item/" + item name); only its name is read here.
    std::shared_ptr<Asset> item;

    template <class V> void Fields(V& v) {
        InteractionMessageHandler::Fields(v);
        v("interactableObject", interactableObject);
        v("item", item);
    }
    std::string Message() const override {
        InteractableObject* o = interactableObject.Get();
        const std::string base = o ? o->mirelMessage : std::string();
        return item ? base + "_" + item->Name() : base;
    }
};

} // namespace velmo
