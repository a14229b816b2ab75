#pragma once
#include <cstdint>

namespace velmo {

// Frame time as the game reads it. Written only by the Engine's frame loop.
class Time {
public:
    static float deltaTime; // scaled
    static float unscaledDeltaTime;
    static float timeScale;        // set by the game's time manager
    static float fixedDeltaTime;   // length of one physics step (scaled)
    static float maximumDeltaTime; // a longer frame is clamped to this
    static double time;            // scaled seconds since start
    static double unscaledTime;
    static int64_t frameCount; // 1 in the first frame
    static bool inFixedStep;

    static void Reset();
    // The delta of the current phase: fixedDeltaTime inside a fixed step, else deltaTime.
    static float PhaseDelta() { return inFixedStep ? fixedDeltaTime : deltaTime; }
};

} // namespace velmo
