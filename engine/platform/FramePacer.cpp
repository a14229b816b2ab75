#include "engine/platform/FramePacer.h"

#include <SDL.h>

namespace velmo {

namespace {
constexpr double PACED_FRAME = 1.0 / 60.0;
}

FramePacer::FramePacer(bool windowed, std::optional<double> fixedDt)
    : windowed_(windowed), measured_(windowed && !fixedDt),
      fixedDt_(static_cast<float>(fixedDt.value_or(1.0 / 60.0))), frequency_(SDL_GetPerformanceFrequency()),
      last_(SDL_GetPerformanceCounter()) {}

float FramePacer::BeginFrame() {
    float dt = fixedDt_;
    if (windowed_) {
        const uint64_t now = SDL_GetPerformanceCounter();
        // The first frame has nothing to measure since.
        if (measured_ && !first_)
            dt = static_cast<float>(static_cast<double>(now - last_) / static_cast<double>(frequency_));
        last_ = now;
    }
    first_ = false;
    return dt;
}

void FramePacer::EndFrame() {
    if (!windowed_) return;
    const double spent =
        static_cast<double>(SDL_GetPerformanceCounter() - last_) / static_cast<double>(frequency_);
    if (spent < PACED_FRAME) SDL_Delay(static_cast<Uint32>((PACED_FRAME - spent) * 1000.0));
}

} // namespace velmo
