#pragma once
#include "game/world/AnimationStateZizoAdult.h"
#include "game/world/commands/PlayAnimationPlayerBase.h"

namespace velmo {

// Plays one of grown-up Zizo's animator states on the player (while the player is Zizo).
class PlayAnimationPlayerZizo : public PlayAnimationPlayerBase {
public:
    AnimationStateZizoAdult animState = AnimationStateZizoAdult::sameAsPrevious;

    template <class V> void Fields(V& v) {
        PlayAnimationPlayerBase::Fields(v);
        v("animState", animState);
    }
    std::string GetAnimation() const override {
        return animState == AnimationStateZizoAdult::sameAsPrevious ? std::string() : EnumName(animState);
    }
};

} // namespace velmo
