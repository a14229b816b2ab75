#pragma once
#include "engine/core/Ref.h"
#include "game/world/InteractableObject_MirelMessage.h"
#include "game/world/handlers/InteractionMessageHandler.h"

namespace velmo {

// Runs its block on an interactable's own message.
class InteractableObjectMirelMessage : public InteractionMessageHandler {
public:
    Ref<InteractableObject_MirelMessage> interactableObject;

    template <class V> void Fields(V& v) {
        InteractionMessageHandler::Fields(v);
        v("interactableObject", interactableObject);
    }
    std::string Message() const override {
        auto* o = interactableObject.Get();
        return o ? o->mirelMessage : std::string();
    }
};

} // namespace velmo
