#pragma once
#include "engine/flow/Command.h"
#include "game/core/FollowerType.h"

namespace velmo {

// Plays a state of a follower's animation enumeration (shown or not).
class PlayFollowerAnimState : public Command {
public:
    FollowerType followerType = FollowerType::None;
    int animationEnumIndex = 0;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("followerType", followerType);
        v("animationEnumIndex", animationEnumIndex);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
