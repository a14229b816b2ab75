#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/render/SpriteRenderer.h"

namespace velmo {

// A butterfly that wanders about a point (its own start, or an object it follows): pulled back when it
// strays past the limits, fluttering at random inside them.
class VFX_Butterfly_controller : public Component {
public:
    // A long frame (a load, a pause) counts as at most this many frames, so the butterfly never jumps off.
    static constexpr float MAX_FRAMES_PER_STEP = 3;

    bool isPrimary = true;
    Ref<GameObject> followObject;
    float xLimit = 1, yLimit = 1;
    float speedLimit = 1;
    float accelerationLimit = 0.1f;
    Vec3 speed{0, 0, 0};
    Vec3 centerPosition{0, 0, 0};
    Ref<SpriteRenderer> sr;
    Vec3 startingPosition{0, 0, 0};
    bool gameIsRunning = false;
    float targetFPS = 60;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("isPrimary", isPrimary);
        v("followObject", followObject);
        v("xLimit", xLimit);
        v("yLimit", yLimit);
        v("speedLimit", speedLimit);
        v("accelerationLimit", accelerationLimit);
        v("targetFPS", targetFPS);
    }
    void Step(float dt);

protected:
    void Start() override;
    void Update() override;
};

} // namespace velmo
