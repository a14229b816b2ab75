#include "engine/platform/FramePacer.h"

#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>

namespace velmo {

FramePacer::FramePacer(Window* window, std::optional<double> fixedDt)
    : window_(window), measured_(window && !fixedDt),
      fixedDt_(static_cast<float>(fixedDt.value_or(1.0 / 60.0))), frequency_(SDL_GetPerformanceFrequency()),
      last_(SDL_GetPerformanceCounter()) {}

float FramePacer::BeginFrame() {
    float dt = fixedDt_;
    if (window_) {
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
    if (!window_) return;
    // A present that does not wait for the display (our own software one) leaves the whole period to us.
    const double until =
        window_->PresentWaitsForVSync() ? WaitUntil(RefreshRate()) : FramePeriod(RefreshRate());
    const double spent =
        static_cast<double>(SDL_GetPerformanceCounter() - last_) / static_cast<double>(frequency_);
    if (spent < until) SDL_Delay(static_cast<Uint32>((until - spent) * 1000.0));
}

void FramePacer::SetTiming(int vSyncCount, int targetFrameRate) {
    vSyncCount_ = std::max(0, vSyncCount);
    targetFrameRate_ = targetFrameRate;
    if (window_) window_->SetVSync(vSyncCount_ > 0);
}

double FramePacer::FramePeriod(int hz) const {
    if (hz <= 0) hz = FALLBACK_REFRESH_RATE;
    if (vSyncCount_ > 0) return static_cast<double>(vSyncCount_) / hz;
    return targetFrameRate_ > 0 ? 1.0 / targetFrameRate_ : 0.0;
}

double FramePacer::WaitUntil(int hz) const {
    if (hz <= 0) hz = FALLBACK_REFRESH_RATE;
    const double period = FramePeriod(hz);
    return vSyncCount_ > 0 ? period - 0.5 / hz : period;
}

int FramePacer::RefreshRate() const {
    return window_ ? window_->RefreshRate() : 0;
}

} // namespace velmo
