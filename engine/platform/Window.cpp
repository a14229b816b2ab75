#include "engine/platform/Window.h"

#include "engine/render/FrameBuffer.h"
#include "engine/render/RowBandWorkers.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velmo {

namespace {

// One window row of the upscaled frame: window pixels [0, count) starting `k` window pixels into frame pixel
// `fx` of `src`, each frame pixel `scale` window pixels wide, made opaque; past the frame's width, black.
void ScaleRow(uint32_t* out, int count, const uint32_t* src, int width, int fx, int k, int scale) {
    int x = 0;
    for (; k != 0 && x < count; ++x) { // the rest of a pixel cut by the window's edge
        out[x] = fx < width ? src[fx] | 0xFF000000u : 0u;
        if (++k == scale) k = 0, ++fx;
    }
    const int whole = std::clamp((count - x) / scale, 0, std::max(0, width - fx));
    int done = 0;
#if defined(__SSE2__)
    if (scale == 2) { // the usual phone-to-window factor on a desktop: four frame pixels a step
        const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        for (; done + 4 <= whole; done += 4) {
            const __m128i v =
                _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + fx + done)), opaque);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x + 2 * done), _mm_unpacklo_epi32(v, v));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x + 2 * done + 4), _mm_unpackhi_epi32(v, v));
        }
    }
#endif
    for (int i = done; i < whole; ++i) {
        const uint32_t p = src[fx + i] | 0xFF000000u;
        uint32_t* o = out + x + i * scale;
        for (int j = 0; j < scale; ++j)
            o[j] = p;
    }
    x += whole * scale;
    fx += whole;
    for (; x < count; ++x) { // a last pixel cut by the edge, then black past the frame
        out[x] = fx < width ? src[fx] | 0xFF000000u : 0u;
        if (++k == scale) k = 0, ++fx;
    }
}

// 32-bit pixels laid out as the frame's (the alpha byte ignored or set).
bool Writable(const SDL_Surface& s) {
    return s.format->BytesPerPixel == 4 &&
           (s.format->format == SDL_PIXELFORMAT_RGB888 || s.format->format == SDL_PIXELFORMAT_ARGB8888);
}

// False for SDL's software renderer and for OpenGL drawn by a software rasterizer (no GPU).
bool Accelerated(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
    if (info.flags & SDL_RENDERER_SOFTWARE) return false;
    if (SDL_strncmp(info.name, "opengl", 6) != 0) return true;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(0x1F01)) : nullptr; // GL_RENDERER
    if (!name) return true;
    return !SDL_strstr(name, "llvmpipe") && !SDL_strstr(name, "softpipe") && !SDL_strstr(name, "swrast");
}

// The software renderer asked for, or (Linux) no GPU device at all, as under a virtual X server.
bool SoftwareOnly() {
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        driver && SDL_strcasecmp(driver, "software") == 0)
        return true;
#if defined(__linux__)
    std::error_code ec;
    return !std::filesystem::exists("/dev/dri", ec);
#else
    return false;
#endif
}

} // namespace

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
    // Without a GPU, or with the software renderer asked for, the window surface is written directly, and
    // it must not be an OpenGL texture behind SDL's back: a software GL would be loaded for nothing.
    const bool software = SoftwareOnly();
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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
    if (software)
        if (SDL_Surface* surface = SDL_GetWindowSurface(window_); surface && Writable(*surface)) {
            toSurface_ = true;
            return true;
        }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = SDL_GetError();
        return false;
    }
    if (!Accelerated(renderer_)) {
        // Software either way: our own whole-factor upscale into the window's surface beats SDL's scaled
        // copy, and a window surface of its own keeps a software GL (and its memory) out of the process.
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Surface* surface = SDL_GetWindowSurface(window_); surface && Writable(*surface)) {
            toSurface_ = true;
            return true;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            error = SDL_GetError();
            return false;
        }
    }
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 referenceWidth, referenceHeight);
    if (!texture_) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

bool Window::PresentToSurface(const FrameBuffer& frame) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_); // made again by SDL after a resize
    if (!surface || !Writable(*surface)) return false;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    const int w = surface->w, h = surface->h;
    const SDL_Rect r = FrameRectIn(w, h);
    const int scale = std::max(1, r.w / std::max(1, refW_));
    // The part of the frame's rectangle inside the window (all of it unless the window is smaller).
    const int xa = std::clamp(r.x, 0, w), xb = std::clamp(r.x + r.w, 0, w);
    const int ya = std::clamp(r.y, 0, h), yb = std::clamp(r.y + r.h, 0, h);
    auto* base = static_cast<uint8_t*>(surface->pixels);
    const int pitch = surface->pitch;
    auto rowAt = [&](int y) { return reinterpret_cast<uint32_t*>(base + static_cast<size_t>(y) * pitch); };
    // The letterbox, then each frame row scaled into its first window row and copied to the rest.
    for (int y = 0; y < h; ++y) {
        uint32_t* row = rowAt(y);
        if (y < ya || y >= yb || xa >= xb) {
            std::memset(row, 0, static_cast<size_t>(w) * 4);
            continue;
        }
        std::memset(row, 0, static_cast<size_t>(xa) * 4);
        std::memset(row + xb, 0, static_cast<size_t>(w - xb) * 4);
    }
    if (xa >= xb || ya >= yb) {
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        SDL_UpdateWindowSurface(window_);
        return true;
    }
    const int fyFirst = (ya - r.y) / scale, fyEnd = (yb - r.y + scale - 1) / scale;
    const int rows = fyEnd - fyFirst;
    RowBandWorkers& workers = RowBandWorkers::Shared();
    const int bands = workers.Threads() > 1 ? std::max(1, std::min(rows, workers.Threads() * 2)) : 1;
    workers.Run(bands, [&](int band) {
        for (int fy = fyFirst + rows * band / bands; fy < fyFirst + rows * (band + 1) / bands; ++fy) {
            const int y0 = std::max(ya, r.y + fy * scale), y1 = std::min(yb, r.y + (fy + 1) * scale);
            uint32_t* first = rowAt(y0);
            if (fy >= frame.Height()) {
                std::memset(first + xa, 0, static_cast<size_t>(xb - xa) * 4);
            } else {
                ScaleRow(first + xa, xb - xa, frame.Pixels() + static_cast<size_t>(fy) * frame.Width(),
                         frame.Width(), (xa - r.x) / scale, (xa - r.x) % scale, scale);
            }
            for (int y = y0 + 1; y < y1; ++y)
                std::memcpy(rowAt(y) + xa, first + xa, static_cast<size_t>(xb - xa) * 4);
        }
    });
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window_);
    return true;
}

void Window::SetVSync(bool on) {
    // A renderer that cannot switch (the software fallback) keeps presenting as it does.
    vsync_ = on;
    if (renderer_) SDL_RenderSetVSync(renderer_, on ? 1 : 0);
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode;
    if (!window_ || SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
    return mode.refresh_rate;
}

SDL_Point Window::DrawableSize() const {
    int w = 0, h = 0;
    if (renderer_) {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    } else if (window_) {
        // The surface the present writes into; SDL makes it again after a resize.
        if (SDL_Surface* surface = toSurface_ ? SDL_GetWindowSurface(window_) : nullptr)
            w = surface->w, h = surface->h;
        else
            SDL_GetWindowSizeInPixels(window_, &w, &h);
    }
    return {w, h};
}

SDL_Rect Window::FrameRectIn(int w, int h) const {
    // The largest whole factor that fits, centred; a window smaller than the frame shows its middle.
    const int scale = std::max(1, std::min(w / std::max(1, refW_), h / std::max(1, refH_)));
    return {(w - refW_ * scale) / 2, (h - refH_ * scale) / 2, refW_ * scale, refH_ * scale};
}

SDL_Rect Window::FrameRect() const {
    const SDL_Point size = DrawableSize();
    if (size.x <= 0 || size.y <= 0) return FrameRectIn(refW_, refH_);
    return FrameRectIn(size.x, size.y);
}

SDL_FPoint Window::PixelsPerPoint() const {
    int ww = 0, wh = 0;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    const SDL_Point size = DrawableSize();
    if (ww <= 0 || wh <= 0 || size.x <= 0 || size.y <= 0) return {1.0f, 1.0f};
    return {static_cast<float>(size.x) / static_cast<float>(ww),
            static_cast<float>(size.y) / static_cast<float>(wh)};
}

SDL_FPoint Window::WindowPointToFrame(SDL_FPoint point) const {
    const SDL_FPoint ppp = PixelsPerPoint();
    const SDL_Rect fr = FrameRect();
    return {(point.x * ppp.x - static_cast<float>(fr.x)) / static_cast<float>(fr.w),
            (point.y * ppp.y - static_cast<float>(fr.y)) / static_cast<float>(fr.h)};
}

SDL_FPoint Window::FrameToWindowPoint(SDL_FPoint frame) const {
    const SDL_FPoint ppp = PixelsPerPoint();
    const SDL_Rect fr = FrameRect();
    return {(static_cast<float>(fr.x) + frame.x * static_cast<float>(fr.w)) / ppp.x,
            (static_cast<float>(fr.y) + frame.y * static_cast<float>(fr.h)) / ppp.y};
}

void Window::Present(const FrameBuffer& frame) {
    if (toSurface_) {
        if (PresentToSurface(frame)) return;
        // A surface it cannot write (after a move to another display): SDL's own renderer from now on.
        toSurface_ = false;
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (renderer_)
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         refW_, refH_);
    }
    if (!renderer_ || !texture_) return;
    SDL_UpdateTexture(texture_, nullptr, frame.Pixels(), frame.Width() * 4);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect dst = FrameRect();
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

} // namespace velmo
