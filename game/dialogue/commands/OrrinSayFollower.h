#pragma once
#include "game/core/FollowerType.h"
#include "game/dialogue/commands/BaseOrrinSay.h"

namespace velmo {

// A say line of a follower character, from the follower's place, with its talk and end animations.
class OrrinSayFollower : public BaseOrrinSay {
public:
    FollowerType followerType = FollowerType::None;
    int animationEnumIndex = 0;
    int animationEndEnumIndex = 0;

    template <class V> void Fields(V& v) {
        BaseOrrinSay::Fields(v);
        v("followerType", followerType);
        v("animationEnumIndex", animationEnumIndex);
        v("animationEndEnumIndex", animationEndEnumIndex);
    }

    Color GetDialogBoxColor() const override;
    std::string GetSummary() const override;
    std::string GetDescription() const override;
    // The end animation only when one was chosen.
    void OnLineDone() override;

protected:
    void OnEnter() override;
};

} // namespace velmo
