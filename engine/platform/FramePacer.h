#pragma once
#include <cstdint>
#include <optional>

namespace velmo {

// The frame times of the main loop. Headless, every frame gets the fixed time (1/60 s unless given) and
// nothing waits. A window steps by the measured time unless a fixed time is given, and after each frame
// waits out the rest of a 60th of a second when vertical sync has not.
class FramePacer {
public:
    FramePacer(bool windowed, std::optional<double> fixedDt);
    // The delta of the frame about to run.
    float BeginFrame();
    // After the frame is shown.
    void EndFrame();

private:
    bool windowed_;
    bool measured_;
    float fixedDt_;
    uint64_t frequency_;
    uint64_t last_;
    bool first_ = true;
};

} // namespace velmo
