#pragma once
#include "game/scenery/commands/TweenObjectPositionBase.h"

namespace velmo {

// A position tween at a set speed (units per second) on a straight line.
class TweenObjectPositionBySpeedBase : public TweenObjectPositionBase {
public:
    float speed = 1;

    template <class V> void Fields(V& v) {
        TweenObjectPositionBase::Fields(v);
        v("speed", speed);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override { MoveAtSpeed(speed, false); }
};

} // namespace velmo
