#pragma once
#include "game/world/commands/PlayAnimationPlayerBase.h"

namespace velmo {

// Plays an animator state of the player named in content.
class PlayAnimationPlayerString : public PlayAnimationPlayerBase {
public:
    std::string animation;

    template <class V> void Fields(V& v) {
        PlayAnimationPlayerBase::Fields(v);
        v("animation", animation);
    }
    std::string GetAnimation() const override { return animation; }
    std::string GetSummary() const override { return ": " + animation; }
};

} // namespace velmo
