#pragma once
#include <SDL.h>

#include <string>

namespace velmo {

class FrameBuffer;

// The game window: shows the frame scaled by the largest whole factor that fits, letterboxed. Where SDL
// offers only its software renderer, the window's own surface takes the frame scaled up by our own loop
// (rows side by side on the frame's worker threads) instead of SDL's general scaled copy.
class Window {
public:
    ~Window();
    bool Open(const std::string& title, int referenceWidth, int referenceHeight, std::string& error);
    void Present(const FrameBuffer& frame);
    // The frame's rectangle inside the window, in the pixels the present draws into; input maps through
    // it too, so what a finger touches is what is shown there.
    SDL_Rect FrameRect() const;
    // A point of the window (in window points, as events give them) as 0..1 of the frame, y down; and back.
    SDL_FPoint WindowPointToFrame(SDL_FPoint windowPoint) const;
    SDL_FPoint FrameToWindowPoint(SDL_FPoint framePixel) const;
    SDL_Window* Handle() const { return window_; }
    // Whether a present waits for the display's vertical sync (on when the window opens).
    void SetVSync(bool on);
    // Whether a present waits for the display's vertical sync; the window-surface route never does.
    bool PresentWaitsForVSync() const { return renderer_ != nullptr && vsync_; }
    // The refresh rate of the display the window is on, in Hz; 0 when unknown.
    int RefreshRate() const;
    // Reads the window's events itself, for when no game runs to read them (the error screen): true when
    // the window was closed or Escape pressed.
    bool CloseRequested();

private:
    // The software route: false when the surface is not one it can write, so the renderer is used.
    bool PresentToSurface(const FrameBuffer& frame);
    // The size of what the frame is drawn into: the renderer's output or the window's surface, in pixels.
    SDL_Point DrawableSize() const;
    SDL_Rect FrameRectIn(int width, int height) const;
    SDL_FPoint PixelsPerPoint() const;

    SDL_Window* window_ = nullptr;
    bool toSurface_ = false;
    bool vsync_ = true;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int refW_ = 0, refH_ = 0;
};

} // namespace velmo
