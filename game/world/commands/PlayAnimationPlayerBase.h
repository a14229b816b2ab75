#pragma once
#include "engine/flow/Command.h"

#include <string>

namespace velmo {

// Plays an animator state on the player; with waitDuration > 0 the block goes on after that many seconds.
class PlayAnimationPlayerBase : public Command {
public:
    float waitDuration = 0;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("waitDuration", waitDuration);
    }
    // The state to play; empty plays nothing (the "same as previous" value).
    virtual std::string GetAnimation() const = 0;
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
