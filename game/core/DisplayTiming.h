#pragma once
#include "game/core/GameContext.h"

namespace velmo {

// The game's frame pacing: vertical sync count and target frame rate, set once at start-up from the
// display's refresh rate and handed to the frame loop's pacer.
class DisplayTiming {
public:
    static constexpr int TARGET_FRAME_RATE = 60;

    // What the last Apply chose, for this run.
    struct Chosen {
        int vSyncCount = 1;
        int targetFrameRate = TARGET_FRAME_RATE;
    };
    static Chosen& Current() { return GameState<Chosen>(); }

    // 1 below 46 Hz, else floor(rate / 45).
    static int VSyncCountFor(int refreshRateHz);
    // The current display mode's rate; 0 when unknown (headless, no display).
    static int CurrentRefreshRate();
    static void Apply(int refreshRateHz);
};

} // namespace velmo
