#pragma once
#include "engine/core/Component.h"

#include <functional>

namespace velmo {

// Relays two animation events of the player's clips to whoever set the actions (the player, at creation).
class AnimationEventZuzu : public Component {
public:
    std::function<void()> setReadyToMoveAction;
    std::function<void()> emitRunParticleAction;

    template <class V> void Fields(V& v) { Component::Fields(v); }

    // Animation events.
    void SetReadyToMove() {
        if (setReadyToMoveAction) setReadyToMoveAction();
    }
    void EmitRunParticle() {
        if (emitRunParticleAction) emitRunParticleAction();
    }
};

} // namespace velmo
