#include "game/core/DisplayTiming.h"

#include "engine/core/Log.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Platform.h"

#include <SDL.h>

namespace velmo {

int DisplayTiming::VSyncCountFor(int hz) {
    return hz < 46 ? 1 : hz / 45;
}

int DisplayTiming::CurrentRefreshRate() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return 0;
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) != 0) return 0;
    return mode.refresh_rate;
}

void DisplayTiming::Apply(int hz) {
    Chosen& c = Current();
    c.vSyncCount = VSyncCountFor(hz);
    c.targetFrameRate = TARGET_FRAME_RATE;
    Log::Info("Display {} Hz: vertical sync count {}, target frame rate {}", hz, c.vSyncCount,
              c.targetFrameRate);
    // The frame loop's pacer shows it; a loop without one (tests stepping the engine) has nothing to pace.
    Platform* platform = Platform::Current();
    if (FramePacer* pacer = platform ? platform->Pacer() : nullptr)
        pacer->SetTiming(c.vSyncCount, c.targetFrameRate);
}

} // namespace velmo
