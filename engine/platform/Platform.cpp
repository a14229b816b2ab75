#include "engine/platform/Platform.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"

namespace velmo {

Platform::Platform(Window* window, InputScript script, FramePacer* pacer)
    : window_(window), pacer_(pacer), script_(std::move(script)) {}

SDL_Event Platform::FrameFingerToWindow(const SDL_Event& e) const {
    if (e.tfinger.touchId != InputScript::FRAME_TOUCH_ID || !window_ || !window_->Handle()) return e;
    // Touches are 0..1 of the window in window points; the script's are 0..1 of the frame.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_->Handle(), &ww, &wh);
    if (ww <= 0 || wh <= 0) return e;
    const SDL_FPoint p = window_->FrameToWindowPoint({e.tfinger.x, e.tfinger.y});
    SDL_Event out = e;
    out.tfinger.x = p.x / static_cast<float>(ww);
    out.tfinger.y = p.y / static_cast<float>(wh);
    return out;
}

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
            Deliver(e.type == SDL_FINGERDOWN || e.type == SDL_FINGERMOTION || e.type == SDL_FINGERUP
                        ? FrameFingerToWindow(e)
                        : e);
    auto injected = std::move(injected_);
    injected_.clear();
    for (const SDL_Event& e : injected)
        Deliver(e);
}

} // namespace velmo
