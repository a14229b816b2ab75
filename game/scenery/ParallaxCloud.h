#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace velmo {

// A cloud that drifts along its own x axis and wraps around the camera's view.
class ParallaxCloud : public Component {
public:
    static constexpr float DEFAULT_BOUND_X = 5.35f;

    float speed = 0;
    Ref<GameObject> cam;
    float boundX = 0; // 0: DEFAULT_BOUND_X

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("speed", speed);
        v("cam", cam);
        v("boundX", boundX);
    }
    void Step(float dt);
    // When |x| > boundX, x := -x.
    void checkBound();

protected:
    void Start() override;
    void Update() override;
};

} // namespace velmo
