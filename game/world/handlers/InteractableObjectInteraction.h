#pragma once
#include "engine/core/Ref.h"
#include "game/core/InteractionOptionType.h"
#include "game/world/InteractableObject.h"
#include "game/world/handlers/InteractionMessageHandler.h"

namespace velmo {

// Runs its block when an option of the wheel is chosen on the object: its message + "_" + the option's name
// + this handler's own `message` text.
class InteractableObjectInteraction : public InteractionMessageHandler {
public:
    Ref<InteractableObject> interactableObject;
    InteractionOptionType interactionType = InteractionOptionType::Interact;

    template <class V> void Fields(V& v) {
        InteractionMessageHandler::Fields(v);
        v("message", message);
        v("interactableObject", interactableObject);
        v("interactionType", interactionType);
    }
    std::string Message() const override {
        InteractableObject* o = interactableObject.Get();
        return (o ? o->mirelMessage : std::string()) + "_" + EnumName(interactionType) + message;
    }
};

} // namespace velmo
