#pragma once
#include <cstdint>
#include <optional>

namespace velmo {

class Window;

// The frame times of the main loop. Headless, every frame gets the fixed time (1/60 s unless given) and
// nothing waits. A window steps by the measured time unless a fixed time is given, and is paced by its
// timing: with a vertical sync count n > 0 it shows every n-th refresh of its display (vertical sync on);
// with 0 it presents at once, capped at the target frame rate (none when that is 0 or less).
class FramePacer {
public:
    static constexpr int DEFAULT_VSYNC_COUNT = 1;
    static constexpr int DEFAULT_TARGET_FRAME_RATE = 60;
    // Taken when the display does not say.
    static constexpr int FALLBACK_REFRESH_RATE = 60;

    // `window` null: headless.
    FramePacer(Window* window, std::optional<double> fixedDt);
    // The delta of the frame about to run.
    float BeginFrame();
    // After the frame is shown.
    void EndFrame();

    // Applies to the window at once; headless runs only keep it (their frames never wait).
    void SetTiming(int vSyncCount, int targetFrameRate);
    int VSyncCount() const { return vSyncCount_; }
    int TargetFrameRate() const { return targetFrameRate_; }
    // The shortest time a windowed frame takes at a display rate, in seconds; 0 when nothing caps it.
    double FramePeriod(int refreshRateHz) const;
    // How long after a frame began the pacer stops waiting: with vertical sync, half a refresh early, so
    // the present's own wait ends on the right refresh.
    double WaitUntil(int refreshRateHz) const;

private:
    int RefreshRate() const;

    Window* window_;
    bool measured_;
    float fixedDt_;
    uint64_t frequency_;
    uint64_t last_;
    bool first_ = true;
    int vSyncCount_ = DEFAULT_VSYNC_COUNT;
    int targetFrameRate_ = DEFAULT_TARGET_FRAME_RATE;
};

} // namespace velmo
