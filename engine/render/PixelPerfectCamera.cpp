#include "engine/render/PixelPerfectCamera.h"

#include "engine/core/ContentError.h"

#include <algorithm>

namespace velmo {

void PixelPerfectCamera::CheckFields(const std::string& where) const {
    if (assetsPPU < 1 || assetsPPU > 10000)
        throw ContentError(where + ": field 'assetsPPU' must be 1..10000");
    if (refResolutionX < 1 || refResolutionY < 1 || refResolutionX > 8192 || refResolutionY > 8192)
        throw ContentError(where + ": the reference resolution must be 1..8192 on each side");
}

int PixelPerfectCamera::Zoom(int frameWidth, int frameHeight) const {
    const int zx = frameWidth / std::max(1, refResolutionX);
    const int zy = frameHeight / std::max(1, refResolutionY);
    return std::max(1, std::min(zx, zy));
}

float PixelPerfectCamera::OrthographicSizeFor(int frameWidth, int frameHeight) const {
    const int zoom = Zoom(frameWidth, frameHeight);
    return static_cast<float>(frameHeight) / (2.0f * static_cast<float>(std::max(1, assetsPPU) * zoom));
}

} // namespace velmo
