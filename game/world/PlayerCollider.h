#pragma once
#include "engine/core/Component.h"

namespace velmo {

// A side probe of the player (a trigger on a child object): tells whether that side touches an obstacle,
// a collider tagged "Obstacle". The player clears it before each physics step; contacts set it again.
class PlayerCollider : public Component {
public:
    static constexpr const char* OBSTACLE_TAG = "Obstacle";

    bool hitObstacle = false;

    template <class V> void Fields(V& v) { Component::Fields(v); }

    void OnTriggerEnter(Collider& other) override { Touch(other, true); }
    void OnTriggerStay(Collider& other) override { Touch(other, true); }
    void OnTriggerExit(Collider& other) override { Touch(other, false); }
    void OnCollisionEnter(Collider& other) override { Touch(other, true); }
    void OnCollisionStay(Collider& other) override { Touch(other, true); }
    void OnCollisionExit(Collider& other) override { Touch(other, false); }

private:
    void Touch(Collider& other, bool touching);
};

} // namespace velmo
