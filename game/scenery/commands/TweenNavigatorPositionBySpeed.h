#pragma once
#include "game/scenery/commands/TweenObjectPositionBySpeedBase.h"

namespace velmo {

// Moves the current navigator.
class TweenNavigatorPositionBySpeed : public TweenObjectPositionBySpeedBase {
public:
    GameObject* ObjectToMove() const override;
    std::string GetSummary() const override;
};

} // namespace velmo
