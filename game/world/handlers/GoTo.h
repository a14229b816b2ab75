#pragma once
#include "engine/core/Ref.h"
#include "game/core/Gate.h"
#include "game/world/handlers/InteractionMessageHandler.h"

namespace velmo {

// Takes a gate's exit: runs its block on "GoTo_" + the room of the gate's destination, so the gate does
// not change the scene and the story handles the exit.
class GoTo : public InteractionMessageHandler {
public:
    Ref<Gate> gate;

    template <class V> void Fields(V& v) {
        InteractionMessageHandler::Fields(v);
        v("gate", gate);
    }
    // Empty without a gate or a destination.
    std::string Message() const override;
};

} // namespace velmo
