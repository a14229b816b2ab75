#include "game/scenery/PixelPerfectScale.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace velmo {

float PixelPerfectScale::ScaleFor(float screenHeight) const {
    if (screenVerticalPixels <= 0 || screenHeight <= 0) return 1;
    const float a = screenHeight / static_cast<float>(screenVerticalPixels);
    // A screen lower than the picture still shows it whole at its own size: never a scale of 0.
    const float whole = preferUncropped ? std::max(1.0f, std::floor(a)) : std::ceil(a);
    return whole / a;
}

void PixelPerfectScale::Apply(float screenHeight) {
    if (screenHeight == screenPixelsY && currentCropped == preferUncropped) return;
    screenPixelsY = screenHeight;
    currentCropped = preferUncropped;
    const float s = ScaleFor(screenHeight);
    transform().localScale = {s, s, s};
}

void PixelPerfectScale::Update() {
    if (Camera* cam = Camera::Main()) Apply(static_cast<float>(cam->PixelHeight()));
}

} // namespace velmo
