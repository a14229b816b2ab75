#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/render/ParticleSystem.h"

namespace velmo {

// Keeps an emitter (exhaust, dust) on a rider: the emitter sits at the world origin and its shape goes
// where the rider is, offset by where it was placed.
class VFX_motorbike_controller : public Component {
public:
    Ref<GameObject> objectToFollow;
    Vec2 manualFlip{1, 1};
    Vec3 offset{0, 0, 0};
    Ref<ParticleSystem> particle;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("objectToFollow", objectToFollow);
        v("manualFlip", manualFlip);
        v("particle", particle);
    }

protected:
    void Start() override;
    void Update() override;
};

} // namespace velmo
