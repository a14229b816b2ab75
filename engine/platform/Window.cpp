#include "engine/platform/Window.h"

#include "engine/render/FrameBuffer.h"

#include <algorithm>

namespace velmo {

Window::~Window() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool Window::CloseRequested() {
    bool close = false;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (e.type == SDL_QUIT || (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_ESCAPE))
            close = true;
    return close;
}

bool Window::Open(const std::string& title, int referenceWidth, int referenceHeight, std::string& error) {
    refW_ = referenceWidth;
    refH_ = referenceHeight;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_DisplayMode mode;
    int scale = 2;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0)
        scale = std::max(1, std::min((mode.w - 64) / referenceWidth, (mode.h - 96) / referenceHeight));
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               referenceWidth * scale, referenceHeight * scale,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = SDL_GetError();
        return false;
    }
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 referenceWidth, referenceHeight);
    if (!texture_) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

void Window::SetVSync(bool on) {
    // A renderer that cannot switch (the software fallback) keeps presenting as it does.
    if (renderer_) SDL_RenderSetVSync(renderer_, on ? 1 : 0);
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode;
    if (!window_ || SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
    return mode.refresh_rate;
}

SDL_Rect Window::FrameRect() const {
    int w = refW_, h = refH_;
    if (renderer_)
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    else if (window_)
        SDL_GetWindowSize(window_, &w, &h);
    int scale = std::max(1, std::min(w / std::max(1, refW_), h / std::max(1, refH_)));
    return {(w - refW_ * scale) / 2, (h - refH_ * scale) / 2, refW_ * scale, refH_ * scale};
}

void Window::Present(const FrameBuffer& frame) {
    if (!renderer_ || !texture_) return;
    SDL_UpdateTexture(texture_, nullptr, frame.Pixels(), frame.Width() * 4);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect dst = FrameRect();
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

} // namespace velmo
