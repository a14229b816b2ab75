#pragma once
#include "engine/core/EngineModule.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/RawInput.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <vector>

namespace velmo {

class FramePacer;
class Window;

// The platform events of each frame: from the window's SDL queue, or from an input script when headless.
class Platform : public EngineModule {
public:
    using EventListener = std::function<void(const SDL_Event&)>;

    explicit Platform(Window* window, InputScript script = {}, FramePacer* pacer = nullptr);
    const char* Name() const override { return "Platform"; }
    void PumpEvents() override;

    RawInput& Input() { return input_; }
    Window* GetWindow() const { return window_; }
    // The frame loop's pacer, through which the game sets its frame timing; null when the loop has none.
    FramePacer* Pacer() const { return pacer_; }
    // Every event of the frame reaches each listener after RawInput has seen it.
    void AddEventListener(EventListener listener) { listeners_.push_back(std::move(listener)); }
    // For tests and tools: an event delivered with the next frame's events.
    void Inject(const SDL_Event& e) { injected_.push_back(e); }

    static Platform* Current();

private:
    void Deliver(const SDL_Event& e);
    // A scripted finger given in frame coordinates, as the window reports a real one.
    SDL_Event FrameFingerToWindow(const SDL_Event& e) const;
    Window* window_;
    FramePacer* pacer_;
    InputScript script_;
    RawInput input_;
    std::vector<EventListener> listeners_;
    std::vector<SDL_Event> injected_;
};

} // namespace velmo
