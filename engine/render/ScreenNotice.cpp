#include "engine/render/ScreenNotice.h"

#include "engine/core/Engine.h"
#include "engine/render/BuiltinFont.h"
#include "engine/render/FatalErrorScreen.h"
#include "engine/render/FrameBuffer.h"

#include <algorithm>

namespace velmo {

ScreenNotice* ScreenNotice::Current() {
    Engine* e = Engine::TryGet();
    return e ? e->GetModule<ScreenNotice>() : nullptr;
}

void ScreenNotice::Show(std::string text, float seconds) {
    text_ = std::move(text);
    remaining_ = seconds;
}

void ScreenNotice::AfterRoutines(float, float unscaledDelta) {
    if (text_.empty()) return;
    remaining_ -= unscaledDelta;
    if (remaining_ <= 0) text_.clear();
}

void ScreenNotice::Render(FrameTarget& target) {
    if (text_.empty()) return;
    FrameBuffer& frame = FrameBuffer::Of(target);
    const int scale = std::max(1, frame.Width() / 320);
    const int cellW = BuiltinFont::CELL_WIDTH * scale, cellH = BuiltinFont::CELL_HEIGHT * scale;
    const int pad = cellW;
    const auto lines = FatalErrorScreen::Wrap(text_, std::max(1, (frame.Width() - 4 * pad) / cellW));
    int widest = 0;
    for (auto& l : lines)
        widest = std::max(widest, BuiltinFont::Length(l));
    const int boxW = widest * cellW + 2 * pad, boxH = static_cast<int>(lines.size()) * cellH + pad;
    const int x0 = (frame.Width() - boxW) / 2, y0 = frame.Height() - boxH - 2 * pad;
    for (int y = std::max(0, y0); y < std::min(frame.Height(), y0 + boxH); ++y)
        for (int x = std::max(0, x0); x < std::min(frame.Width(), x0 + boxW); ++x)
            frame.Set(x, y, BOX_COLOUR);
    int y = y0 + pad / 2 + scale;
    for (auto& l : lines) {
        BuiltinFont::DrawLine(frame, x0 + pad, y, l, TEXT_COLOUR, scale);
        y += cellH;
    }
}

} // namespace velmo
