#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace velmo {

namespace {

constexpr size_t MAX_FILE_BYTES = 64u << 20;

uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// Walks the chunk headers before the decoder sees the file: a damaged length makes the decoder crawl
// through gigabytes that are not there, and the size check bounds the memory a file can claim.
bool CheckPng(const std::vector<unsigned char>& d, std::string& why) {
    static const unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (d.size() < 8 + 25 || !std::equal(SIGNATURE, SIGNATURE + 8, d.begin()))
        return why = "not a PNG file", false;
    size_t at = 8;
    bool first = true;
    while (at + 12 <= d.size()) {
        const uint32_t length = BigEndian32(&d[at]);
        const std::string type(reinterpret_cast<const char*>(&d[at + 4]), 4);
        if (length > d.size() - at - 12)
            return why = "chunk '" + type + "' runs past the end of the file", false;
        if (first) {
            if (type != "IHDR" || length != 13)
                return why = "the file does not start with a header chunk", false;
            const uint32_t w = BigEndian32(&d[at + 8]), h = BigEndian32(&d[at + 12]);
            if (w == 0 || h == 0 || w > static_cast<uint32_t>(Texture::MAX_SIZE) ||
                h > static_cast<uint32_t>(Texture::MAX_SIZE))
                return why = "its size " + std::to_string(w) + "x" + std::to_string(h) + " is outside 1.." +
                             std::to_string(Texture::MAX_SIZE),
                       false;
            first = false;
        }
        if (type == "IEND") return true;
        at += 12 + length;
    }
    return why = "the file is cut short", false;
}

} // namespace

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
    const std::string name = file.filename().string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read image '" + name + "': the file cannot be opened";
        return nullptr;
    }
    std::vector<unsigned char> bytes;
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::streamoff>(in.tellg());
    in.seekg(0, std::ios::beg);
    if (size < 0 || static_cast<uint64_t>(size) > MAX_FILE_BYTES) {
        error = "cannot read image '" + name + "': the file is larger than " +
                std::to_string(MAX_FILE_BYTES >> 20) + " MB";
        return nullptr;
    }
    bytes.resize(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    std::string why;
    if (!in || !CheckPng(bytes, why)) {
        error = "cannot read image '" + name + "': " + (why.empty() ? "read error" : why);
        return nullptr;
    }
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!loaded) {
        error = "cannot read image '" + name + "': " + IMG_GetError();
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

void Texture::FindRuns() const {
    if (runsFound_) return;
    runs_.clear();
    runStart_.assign(static_cast<size_t>(height_) + 1, 0);
    for (int y = 0; y < height_; ++y) {
        runStart_[static_cast<size_t>(y)] = static_cast<uint32_t>(runs_.size());
        const uint32_t* row = Row(y);
        for (int x = 0; x < width_;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            const int begin = x;
            while (x < width_ && row[x])
                ++x;
            runs_.push_back({static_cast<uint16_t>(begin), static_cast<uint16_t>(x)});
        }
    }
    runStart_[static_cast<size_t>(height_)] = static_cast<uint32_t>(runs_.size());
    runsFound_ = true;
}

} // namespace velmo
