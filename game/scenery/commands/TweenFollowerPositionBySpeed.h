#pragma once
#include "game/scenery/commands/TweenObjectPositionBySpeedBase.h"

namespace velmo {

// Moves the current follower.
class TweenFollowerPositionBySpeed : public TweenObjectPositionBySpeedBase {
public:
    GameObject* ObjectToMove() const override;
    std::string GetSummary() const override;
};

} // namespace velmo
