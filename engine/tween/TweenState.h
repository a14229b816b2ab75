#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenCallback.h"
#include "engine/tween/TweenDriver.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace velmo {

// One tween as the manager keeps it. Reached by code only through Tween handles.
struct TweenState {
    uint64_t id = 0;
    Ref<Object> target; // unassigned: a tween of a value no scene object owns
    std::unique_ptr<TweenDriver> driver;
    double duration = 0;
    double delayLeft = 0;
    double position = 0; // seconds played, across loops
    int loops = 1;       // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    EaseFunction customEase;
    bool unscaled = false;
    bool paused = false;
    bool started = false;
    bool dead = false;
    bool finishing = false; // applying its end: kills from its own last update callbacks change nothing
    // A deque, so a callback that adds another update callback does not move the one running.
    std::deque<TweenCallback> onUpdate;
    std::vector<TweenCallback> onComplete;
    std::vector<TweenCallback> waiters;

    bool TargetLost() const { return target.WasAssigned() && !target.Get(); }
    bool Alive() const { return !dead && !TargetLost(); }
};

} // namespace velmo
