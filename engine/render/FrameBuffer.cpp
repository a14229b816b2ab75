#include "engine/render/FrameBuffer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace velmo {

void FrameBuffer::Resize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    pixels_.assign(static_cast<size_t>(width_) * height_, 0xFF000000u);
}

void FrameBuffer::Clear(uint32_t argb) {
    std::fill(pixels_.begin(), pixels_.end(), argb);
}

bool FrameBuffer::SavePng(const std::filesystem::path& path, std::string& error) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels_.data()), width_,
                                                        height_, 32, width_ * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    int rc = IMG_SavePNG(s, path.string().c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

bool FrameBuffer::LoadPng(const std::filesystem::path& path, FrameBuffer& out, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) {
        error = IMG_GetError();
        return false;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) {
        error = SDL_GetError();
        return false;
    }
    out.Resize(argb->w, argb->h);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        std::copy(row, row + argb->w, out.pixels_.begin() + static_cast<size_t>(y) * out.width_);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return true;
}

} // namespace velmo
