/*
 * Tweens a label's colour from its present value to the chosen one, or sets it at once when the
 * duration is zero or negative. A missing label is skipped.
 */
#include "game/scenery/commands/TweenGlyphexColor.h"

#include "engine/core/GameObject.h"
#include "engine/flow/ValueText.h"
#include "engine/tween/Tweens.h"

namespace velmo {

void TweenGlyphexColor::OnEnter() {
    WorldText* label = text.Get();
    if (!label) return Continue();
    if (duration <= 0) {
        label->color = color;
        return Continue();
    }
    Tweens::Kill(label);
    Tween t =
        Tweens::To(
            label, [label] { return label->color; }, [label](Color c) { label->color = c; }, color, duration)
            .SetEase(ease);
    if (!waitForCompletion) return Continue();
    // A continuation is made only on this path, because the other paths have already called
    // Continue and the block must go on once.
    t.AddWaiter([c = MakeContinuation()] { c.Continue(); });
}

std::string TweenGlyphexColor::GetSummary() const {
    WorldText* label = text.Get();
    if (!label) return "";
    return label->gameObject()->name + " " + EnumName(ease) + " for " + ValueText::FormatFloat(duration) +
           "s";
}

} // namespace velmo
