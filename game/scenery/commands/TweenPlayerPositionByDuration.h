/*
 * Moves the player over a set time: entering the command hands duration and ease to the inherited
 * move, while the parent class supplies target and animations.
 */
#pragma once
#include "game/scenery/commands/TweenPlayerPosition.h"

namespace velmo {

class TweenPlayerPositionByDuration : public TweenPlayerPosition {
public:
    float duration = 1;
    Ease ease = Ease::Linear;

    template <class V> void Fields(V& v) {
        TweenPlayerPosition::Fields(v);
        v("duration", duration);
        v("ease", ease);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override { MoveOverDuration(duration, ease); }
};

} // namespace velmo
