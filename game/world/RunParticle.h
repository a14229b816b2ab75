#pragma once
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace velmo {

// One set of the player's run particles: steps on each side and the puffs at a run's end.
struct RunParticle {
    Ref<ParticleSystem> stepLeft;
    Ref<ParticleSystem> stepRight;
    Ref<ParticleSystem> endLeft;
    Ref<ParticleSystem> endRight;

    template <class V> void Fields(V& v) {
        v("stepLeft", stepLeft);
        v("stepRight", stepRight);
        v("endLeft", endLeft);
        v("endRight", endRight);
    }
};

} // namespace velmo
