#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace velmo {

// A prop that moves sideways for ever (birds, a far-off car) and wraps around between minX and maxX.
class HorizontalMovingObject : public Component {
public:
    float speed = 0; // units per second; the sign is the direction
    Ref<Camera> cam;
    float minX = 0, maxX = 0;
    float width = 0;
    bool boundaryIsGlobal = true;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("speed", speed);
        v("minX", minX);
        v("maxX", maxX);
        v("boundaryIsGlobal", boundaryIsGlobal);
    }

    // One step of dt seconds.
    void Move(float dt);

protected:
    void Awake() override;
    void Update() override;
};

} // namespace velmo
