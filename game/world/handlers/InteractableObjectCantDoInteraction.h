#pragma once
#include "engine/core/Ref.h"
#include "game/world/InteractableObject.h"
#include "game/world/handlers/InteractionMessageHandler.h"

namespace velmo {

// Runs its block when nothing answers an item used on the object: message + "_CantDoInteraction".
class InteractableObjectCantDoInteraction : public InteractionMessageHandler {
public:
    Ref<InteractableObject> interactableObject;

    template <class V> void Fields(V& v) {
        InteractionMessageHandler::Fields(v);
        v("interactableObject", interactableObject);
    }
    std::string Message() const override {
        InteractableObject* o = interactableObject.Get();
        return (o ? o->mirelMessage : std::string()) + "_CantDoInteraction";
    }
};

} // namespace velmo
