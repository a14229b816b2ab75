#pragma once
#include "engine/core/Component.h"

namespace velmo {

// The engine's time scale as the product of two multipliers, so a full-screen menu (main) and a modal box
// (secondary) can each freeze time without undoing the other's freeze.
class TimeManager : public Component {
public:
    float mainTimeScaleMultiplier = 1;
    float secondaryTimeScaleMultiplier = 1;

    // Created on first use on a kept object named "TimeManager".
    static TimeManager& Instance();
    static TimeManager* Existing();

    void SetMainTimeScaleMultiplier(float value);
    // Negative values are taken as 0: a time scale below zero has no meaning.
    void SetSecondaryTimeScaleMultiplier(float value);
    void UpdateTimeScale();
    void Reset();

protected:
    void OnDestroy() override;
};

} // namespace velmo
