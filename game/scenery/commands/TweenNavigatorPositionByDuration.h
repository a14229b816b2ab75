/*
 * Declares a timed move that finds its object when asked, so it adds no fields.
 */
#pragma once
#include "game/scenery/commands/TweenObjectPositionByDurationBase.h"

namespace velmo {

// Moves the current navigator.
class TweenNavigatorPositionByDuration : public TweenObjectPositionByDurationBase {
public:
    GameObject* ObjectToMove() const override;
    std::string GetSummary() const override;
};

} // namespace velmo
