#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/world/handlers/InteractionMessageHandler.h"

namespace velmo {

// Takes a gate's exit: runs its block on "GoTo_" + the destination room, so the gate does not change the
// scene and the story handles the exit. `gate` is the gate object; its destination is the gate-travel
// interactable on it or below it.
class GoTo : public InteractionMessageHandler {
public:
    Ref<GameObject> gate;

    template <class V> void Fields(V& v) {
        InteractionMessageHandler::Fields(v);
        v("gate", gate);
    }
    // Empty without a gate or a destination.
    std::string Message() const override;
};

} // namespace velmo
