#pragma once
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "engine/render/ParticleSystem.h"

namespace velmo {

// Stops a particle effect: StopEmitting lets the live particles finish, StopEmittingAndClear removes them.
class ParticleStop : public Command {
public:
    Ref<ParticleSystem> particle;
    bool withChildren = true;
    ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("particle", particle);
        v("withChildren", withChildren);
        v("behavior", behavior);
    }

protected:
    void OnEnter() override {
        if (ParticleSystem* p = particle.Get()) p->Stop(withChildren, behavior);
        Continue();
    }
};

} // namespace velmo
