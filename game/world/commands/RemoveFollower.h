#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// Takes the follower off screen; optionally forgets it.
class RemoveFollower : public Command {
public:
    bool setCurrentFollowerNull = false;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("setCurrentFollowerNull", setCurrentFollowerNull);
    }

protected:
    void OnEnter() override;
};

} // namespace velmo
