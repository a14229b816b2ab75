#pragma once
#include "game/world/AnimationStateZuzu.h"
#include "game/world/commands/PlayAnimationPlayerBase.h"

namespace velmo {

// Plays one of Zuzu's animator states on the player.
class PlayAnimationPlayer : public PlayAnimationPlayerBase {
public:
    AnimationStateZuzu animState = AnimationStateZuzu::sameAsPrevious;

    template <class V> void Fields(V& v) {
        PlayAnimationPlayerBase::Fields(v);
        v("animState", animState);
    }
    std::string GetAnimation() const override {
        return animState == AnimationStateZuzu::sameAsPrevious ? std::string() : EnumName(animState);
    }
};

} // namespace velmo
