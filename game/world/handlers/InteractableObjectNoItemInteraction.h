#pragma once
#include "engine/core/Ref.h"
#include "game/world/InteractableObject.h"
#include "game/world/handlers/InteractionMessageHandler.h"

namespace velmo {

// Runs its block when the wheel's item entry is chosen without an item: message + "_NoItemInteraction".
class InteractableObjectNoItemInteraction : public InteractionMessageHandler {
public:
    Ref<InteractableObject> interactableObject;

    template <class V> void Fields(V& v) {
        InteractionMessageHandler::Fields(v);
        v("interactableObject", interactableObject);
    }
    std::string Message() const override {
        InteractableObject* o = interactableObject.Get();
        return (o ? o->mirelMessage : std::string()) + "_NoItemInteraction";
    }
};

} // namespace velmo
