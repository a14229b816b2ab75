#pragma once
#include "engine/flow/Condition.h"
#include "game/core/FollowerType.h"

namespace velmo {

// Whether a follower of this type is shown (or, from the play-through record, is the current one).
class FollowerIf : public Condition {
public:
    FollowerType followerType = FollowerType::None;
    bool checkSessionData = false;

    template <class V> void Fields(V& v) {
        Condition::Fields(v);
        v("followerType", followerType);
        v("checkSessionData", checkSessionData);
    }
    std::string GetSummary() const override;

protected:
    bool EvaluateCondition() override;
};

} // namespace velmo
