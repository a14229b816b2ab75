#pragma once
#include "engine/ui/CanvasAffine.h"
#include "engine/ui/UiRect.h"

namespace velmo {

class Canvas;
class FrameBuffer;

// What a graphic draws with: its local-to-frame map, the clip of the masks above it (frame pixels),
// the alpha of its canvas groups, and its canvas.
struct UiDrawContext {
    FrameBuffer& frame;
    CanvasAffine toFrame;
    UiRect clip;
    float alpha = 1;
    const Canvas* canvas = nullptr;
};

} // namespace velmo
