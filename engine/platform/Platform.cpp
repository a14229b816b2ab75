#include "engine/platform/Platform.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace velmo {

Platform::Platform(Window* window, InputScript script, FramePacer* pacer)
    : window_(window), pacer_(pacer), script_(std::move(script)) {}

Platform* Platform::Current() {
    Engine* e = Engine::TryGet();
    return e ? e->GetModule<Platform>() : nullptr;
}

void Platform::Deliver(const SDL_Event& e) {
    input_.HandleEvent(e);
    for (auto& l : listeners_)
        l(e);
    if (e.type == SDL_QUIT) Engine::Get().RequestQuit();
    // A phone about to close the app for its memory: what can be read again goes.
    if (e.type == SDL_APP_LOWMEMORY) Engine::Get().Scenes().DropParsedScenes();
}

void Platform::PumpEvents() {
    input_.BeginFrame();
    if (window_) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            Deliver(e);
    }
    if (auto* events = script_.EventsFor(Time::frameCount))
        for (const SDL_Event& e : *events)
            Deliver(e);
    auto injected = std::move(injected_);
    injected_.clear();
    for (const SDL_Event& e : injected)
        Deliver(e);
}

} // namespace velmo
