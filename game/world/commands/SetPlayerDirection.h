#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// Turns the player left or right, at once or with the turn animation.
class SetPlayerDirection : public Command {
public:
    bool isFacingLeft = false;
    bool animate = false;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("isFacingLeft", isFacingLeft);
        v("animate", animate);
    }
    std::string GetSummary() const override { return isFacingLeft ? "Left" : "right"; }

protected:
    void OnEnter() override;
};

} // namespace velmo
