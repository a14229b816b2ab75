#include "engine/ui/WorldText.h"

#include "engine/core/ContentError.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/RenderView.h"

namespace velmo {

void WorldText::CheckFields(const std::string& where) const {
    if (!(pixelsPerUnit > 0)) throw ContentError(where + ": field 'pixelsPerUnit' must be above 0");
    if (size.x < 0 || size.y < 0) throw ContentError(where + ": field 'size' must not be negative");
}

UiRect WorldText::TextRect() {
    const float w = size.x > 0 ? size.x : block_.PreferredWidth(*this);
    const float h =
        size.y > 0 ? size.y : block_.PreferredHeight(*this, size.x > 0 ? size.x : TextLayout::UNBOUNDED);
    return {-pivot.x * w, -pivot.y * h, w, h};
}

void WorldText::Draw(const RenderView& view, FrameBuffer& frame) {
    if (!font || color.a <= 0) return;
    const UiRect r = TextRect();
    block_.Layout(*this, r);
    const Transform& t = transform();
    const float k = 1.0f / pixelsPerUnit;
    const CanvasAffine toFrame = CanvasAffine::FromPoints(view.WorldToFrame(t.TransformPoint({0, 0})),
                                                          view.WorldToFrame(t.TransformPoint({k, 0})),
                                                          view.WorldToFrame(t.TransformPoint({0, k})));
    const UiRect clip{0, 0, static_cast<float>(frame.Width()), static_cast<float>(frame.Height())};
    block_.Draw(frame, clip, toFrame, color, maxVisibleCharacters);
}

} // namespace velmo
