#pragma once
#include "engine/core/FrameTarget.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace velmo {

// The frame as shown: 32-bit ARGB pixels at the reference resolution, row-major, top row first.
// Final, so the blitters' calls of Width() and Height() need no virtual dispatch.
class FrameBuffer final : public FrameTarget {
public:
    FrameBuffer(int width = 640, int height = 360) { Resize(width, height); }

    // The engine's frame; it is a FrameBuffer whenever the engine modules are set up.
    static FrameBuffer& Of(FrameTarget& target) { return dynamic_cast<FrameBuffer&>(target); }
    static const FrameBuffer& Of(const FrameTarget& target) {
        return dynamic_cast<const FrameBuffer&>(target);
    }

    void Resize(int width, int height);
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    uint32_t* Pixels() { return pixels_.data(); }
    const uint32_t* Pixels() const { return pixels_.data(); }
    uint32_t At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    void Set(int x, int y, uint32_t argb) { pixels_[static_cast<size_t>(y) * width_ + x] = argb; }
    void Clear(uint32_t argb);

    // False with `error` set when the file cannot be written.
    bool SavePng(const std::filesystem::path& path, std::string& error) const;
    static bool LoadPng(const std::filesystem::path& path, FrameBuffer& out, std::string& error);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
};

} // namespace velmo
