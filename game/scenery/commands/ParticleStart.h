/*
 * Defines a flow command that plays a particle system and moves on in the same call, without
 * waiting for the effect to end. An unset reference just skips the effect.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "engine/render/ParticleSystem.h"

namespace velmo {

// Starts a particle effect (its child effects too, withChildren).
class ParticleStart : public Command {
public:
    Ref<ParticleSystem> particle;
    bool withChildren = true;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("particle", particle);
        v("withChildren", withChildren);
    }

protected:
    void OnEnter() override {
        if (ParticleSystem* p = particle.Get()) p->Play(withChildren);
        Continue();
    }
};

} // namespace velmo
