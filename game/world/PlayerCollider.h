#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace velmo {

class Collider;

// A side probe of the player (a trigger on a child object): tells whether that side touches an obstacle,
// a collider tagged "Obstacle", and which ones. The player clears it before each physics step; contacts set
// it again.
class PlayerCollider : public Component {
public:
    static constexpr const char* OBSTACLE_TAG = "Obstacle";

    bool hitObstacle = false;

    template <class V> void Fields(V& v) { Component::Fields(v); }

    void Clear();
    // The obstacles touched in the last physics step.
    const std::vector<Ref<Collider>>& Obstacles() const { return obstacles_; }

    void OnTriggerEnter(Collider& other) override { Touch(other, true); }
    void OnTriggerStay(Collider& other) override { Touch(other, true); }
    void OnTriggerExit(Collider& other) override { Touch(other, false); }
    void OnCollisionEnter(Collider& other) override { Touch(other, true); }
    void OnCollisionStay(Collider& other) override { Touch(other, true); }
    void OnCollisionExit(Collider& other) override { Touch(other, false); }

private:
    void Touch(Collider& other, bool touching);

    std::vector<Ref<Collider>> obstacles_;
};

} // namespace velmo
