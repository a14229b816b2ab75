#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"

namespace velmo {

// Moves its object back and forth between two local positions on tweens, turning its sprite at each end
// (not mirrored = facing right). Content uses it for simple walkers and moving props.
class PatrolTween : public Component {
public:
    Vec3 pointA;
    Vec3 pointB;
    float duration = 2;
    Ease ease = Ease::Linear;
    float pauseAtEnds = 0;
    bool turnSprite = true;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("pointA", pointA);
        v("pointB", pointB);
        v("duration", duration);
        v("ease", ease);
        v("pauseAtEnds", pauseAtEnds);
        v("turnSprite", turnSprite);
    }

protected:
    void OnEnable() override;

private:
    Routine Patrol();
    void Face(Vec3 from, Vec3 to);
};

} // namespace velmo
