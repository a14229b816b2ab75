#pragma once
#include "engine/flow/Command.h"

#include <string>

namespace velmo {

// Makes the main camera follow the player, or stop following.
class CameraFollowPlayer : public Command {
public:
    bool followPlayer = false;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("followPlayer", followPlayer);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
