#pragma once
#include "game/scenery/commands/TweenPlayerPosition.h"

namespace velmo {

class TweenPlayerPositionBySpeed : public TweenPlayerPosition {
public:
    float speed = 1;

    template <class V> void Fields(V& v) {
        TweenPlayerPosition::Fields(v);
        v("speed", speed);
    }
    std::string GetSummary() const override;

protected:
    // The player's distance is always measured from its world position.
    void OnEnter() override { MoveAtSpeed(speed, true); }
};

} // namespace velmo
