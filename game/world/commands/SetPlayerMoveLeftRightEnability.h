#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// Allows or refuses each move side of the player.
class SetPlayerMoveLeftRightEnability : public Command {
public:
    bool left = true;
    bool right = true;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("left", left);
        v("right", right);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
