#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace velmo {

Texture::Texture(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * height_, 0u) {}

std::shared_ptr<Texture> Texture::FromStraightArgb(int width, int height, const uint32_t* pixels) {
    auto t = std::make_shared<Texture>(width, height);
    const size_t n = static_cast<size_t>(t->width_) * t->height_;
    for (size_t i = 0; i < n; ++i) {
        uint32_t p = pixels[i];
        uint32_t a = p >> 24;
        if (a == 255) {
            t->pixels_[i] = p;
        } else if (a == 0) {
            t->pixels_[i] = 0; // fully transparent texels carry no colour
        } else {
            auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
            t->pixels_[i] =
                (a << 24) | (mul((p >> 16) & 0xFF) << 16) | (mul((p >> 8) & 0xFF) << 8) | mul(p & 0xFF);
        }
    }
    return t;
}

std::shared_ptr<Texture> Texture::LoadPng(const std::filesystem::path& file, std::string& error) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        error = "cannot read image '" + file.filename().string() + "': " + IMG_GetError();
        return nullptr;
    }
    if (loaded->w > MAX_SIZE || loaded->h > MAX_SIZE) {
        SDL_FreeSurface(loaded);
        error = "image '" + file.filename().string() + "' is larger than " + std::to_string(MAX_SIZE) +
                " pixels on a side";
        return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) {
        error = "cannot convert image '" + file.filename().string() + "': " + SDL_GetError();
        return nullptr;
    }
    std::vector<uint32_t> straight(static_cast<size_t>(argb->w) * argb->h);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        std::copy(row, row + argb->w, straight.begin() + static_cast<size_t>(y) * argb->w);
    }
    SDL_UnlockSurface(argb);
    auto t = FromStraightArgb(argb->w, argb->h, straight.data());
    SDL_FreeSurface(argb);
    return t;
}

} // namespace velmo
