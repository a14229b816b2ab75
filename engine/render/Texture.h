#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velmo {

// Pixels of a loaded image, premultiplied ARGB, row-major, top row first. Shared by the sprites cut from it.
class Texture {
public:
    // Images larger than this on either side are refused (files are untrusted).
    static constexpr int MAX_SIZE = 8192;

    Texture(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const uint32_t* Pixels() const { return pixels_.data(); }
    uint32_t* Pixels() { return pixels_.data(); }
    const uint32_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }

    // Takes straight (not premultiplied) ARGB pixels, as image files and generators write them.
    static std::shared_ptr<Texture> FromStraightArgb(int width, int height, const uint32_t* pixels);
    // Null with `error` set when the file is missing, not an image, or too large.
    static std::shared_ptr<Texture> LoadPng(const std::filesystem::path& file, std::string& error);

private:
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
};

} // namespace velmo
