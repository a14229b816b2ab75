#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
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
    // Writing through it means the runs below are found again.
    uint32_t* Pixels() {
        runsFound_ = false;
        return pixels_.data();
    }
    const uint32_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }

    // Texels [begin, end) of a row that are not fully clear (premultiplied: not 0).
    struct Run {
        uint16_t begin, end;
    };
    // Finds the runs of every row, once per change of the pixels; call before Runs is read from several
    // threads. A sprite's clear surround is then skipped instead of tested texel by texel.
    void FindRuns() const;
    // The runs of row y, left to right (FindRuns first).
    std::span<const Run> Runs(int y) const {
        return {runs_.data() + runStart_[static_cast<size_t>(y)],
                runs_.data() + runStart_[static_cast<size_t>(y) + 1]};
    }

    // Takes straight (not premultiplied) ARGB pixels, as image files and generators write them.
    static std::shared_ptr<Texture> FromStraightArgb(int width, int height, const uint32_t* pixels);
    // Null with `error` set when the file is missing, not an image, or too large.
    static std::shared_ptr<Texture> LoadPng(const std::filesystem::path& file, std::string& error);

private:
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
    mutable std::vector<Run> runs_;
    mutable std::vector<uint32_t> runStart_; // per row, into runs_; one more for the end
    mutable bool runsFound_ = false;
};

} // namespace velmo
