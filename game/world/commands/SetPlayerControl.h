#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// Gives or takes the player's control through the game state manager.
class SetPlayerControl : public Command {
public:
    bool IsControllable = true;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("IsControllable", IsControllable);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
