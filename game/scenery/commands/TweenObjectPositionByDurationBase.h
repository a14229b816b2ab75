#pragma once
#include "game/scenery/commands/TweenObjectPositionBase.h"

namespace velmo {

// A position tween over a set time with an easing curve (Unset: the tween library's default curve).
class TweenObjectPositionByDurationBase : public TweenObjectPositionBase {
public:
    float duration = 1;
    Ease ease = Ease::Unset;

    template <class V> void Fields(V& v) {
        TweenObjectPositionBase::Fields(v);
        v("duration", duration);
        v("ease", ease);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override { MoveOverDuration(duration, ease); }
};

} // namespace velmo
