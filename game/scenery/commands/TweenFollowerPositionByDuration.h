#pragma once
#include "game/scenery/commands/TweenObjectPositionByDurationBase.h"

namespace velmo {

// Moves the current follower.
class TweenFollowerPositionByDuration : public TweenObjectPositionByDurationBase {
public:
    GameObject* ObjectToMove() const override;
    std::string GetSummary() const override;
};

} // namespace velmo
