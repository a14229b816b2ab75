#pragma once
// A game window for the benches' present figures: SDL's offscreen video driver with its software renderer,
// at twice the reference size, so a present is the texture upload, the whole-factor upscale and the present
// as a window without a GPU does them. Needs no display.
#include "engine/platform/Window.h"
#include "engine/render/FrameBuffer.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace velmo {

class BenchWindow {
public:
    // False with `error` set when SDL or the window cannot start.
    bool Open(int width, int height, std::string& error) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = SDL_GetError();
            return false;
        }
        window_ = std::make_unique<Window>();
        if (!window_->Open("Velmo bench", width, height, error)) return false;
        SDL_SetWindowSize(window_->Handle(), width * 2, height * 2);
        SDL_PumpEvents();
        const SDL_Rect r = window_->FrameRect();
        if (r.w != width * 2 || r.h != height * 2) {
            error = "the window did not take twice the reference size (" + std::to_string(r.w) + "x" +
                    std::to_string(r.h) + ")";
            return false;
        }
        return true;
    }
    void Present(const FrameBuffer& frame) { window_->Present(frame); }
    Window& Get() { return *window_; }

private:
    std::unique_ptr<Window> window_;
};

} // namespace velmo
