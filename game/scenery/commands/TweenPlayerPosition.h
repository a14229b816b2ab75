#pragma once
#include "game/scenery/commands/TweenObjectPositionBase.h"
#include "game/world/AnimationStateZuzu.h"

namespace velmo {

// Moves the player, playing one animation as the move starts and another when the player arrives (also
// when the block did not wait).
class TweenPlayerPosition : public TweenObjectPositionBase {
public:
    AnimationStateZuzu animationStart = AnimationStateZuzu::sameAsPrevious;
    AnimationStateZuzu animationEnd = AnimationStateZuzu::sameAsPrevious;

    template <class V> void Fields(V& v) {
        TweenObjectPositionBase::Fields(v);
        v("animationStart", animationStart);
        v("animationEnd", animationEnd);
    }
    GameObject* ObjectToMove() const override;

protected:
    void OnStartMove() override;
    void OnEndMove() override;
};

} // namespace velmo
