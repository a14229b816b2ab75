#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vec3.h"

namespace velmo {

// Bobs up and down about where it was placed: a floating leaf, a buoy.
class SinewaveMove : public Component {
public:
    float waveRange = 0;
    float speed = 0; // degrees per second
    float time = 0;
    Vec3 initialPosition{0, 0, 0};

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("waveRange", waveRange);
        v("speed", speed);
    }
    // One step of dt seconds.
    void Step(float dt);

protected:
    void Start() override;
    void Update() override;
};

} // namespace velmo
