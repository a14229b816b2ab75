#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/render/ParticleSystem.h"

namespace velmo {

// Keeps a falling-debris emitter over the camera, so stones fall around the view wherever it is.
class PartSys_StoneParticle_Controller : public Component {
public:
    Vec3 cameraPosition{0, 0, 0};
    Ref<ParticleSystem> particle;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("particle", particle);
    }

protected:
    void Awake() override;
    void Update() override;
};

} // namespace velmo
