#pragma once
#include "engine/core/EngineModule.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/RawInput.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <vector>

namespace velmo {

class Window;

// The platform events of each frame: from the window's SDL queue, or from an input script when headless.
class Platform : public EngineModule {
public:
    using EventListener = std::function<void(const SDL_Event&)>;

    explicit Platform(Window* window, InputScript script = {});
    const char* Name() const override { return "Platform"; }
    void PumpEvents() override;

    RawInput& Input() { return input_; }
    Window* GetWindow() const { return window_; }
    // Every event of the frame reaches each listener after RawInput has seen it.
    void AddEventListener(EventListener listener) { listeners_.push_back(std::move(listener)); }
    // For tests and tools: an event delivered with the next frame's events.
    void Inject(const SDL_Event& e) { injected_.push_back(e); }

    static Platform* Current();

private:
    void Deliver(const SDL_Event& e);
    Window* window_;
    InputScript script_;
    RawInput input_;
    std::vector<EventListener> listeners_;
    std::vector<SDL_Event> injected_;
};

} // namespace velmo
