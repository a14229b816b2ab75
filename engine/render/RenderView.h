#pragma once
#include "engine/core/Vec2.h"

#include <cstdint>

namespace velmo {

class Camera;

// One camera's mapping from world units to frame pixels (x to the right, y down) for one frame.
struct RenderView {
    const Camera* camera = nullptr;
    float camX = 0, camY = 0;
    float pixelsPerUnit = 100;
    int width = 640, height = 360;
    // Sprite origins land on whole pixels (pixel-perfect cameras).
    bool pixelSnap = false;
    // Bit i set: sorting layer i is drawn.
    uint32_t layerMask = ~0u;

    Vec2 WorldToFrame(Vec2 w) const {
        return {(w.x - camX) * pixelsPerUnit + static_cast<float>(width) * 0.5f,
                static_cast<float>(height) * 0.5f - (w.y - camY) * pixelsPerUnit};
    }
};

} // namespace velmo
