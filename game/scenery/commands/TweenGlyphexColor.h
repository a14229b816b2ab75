#pragma once
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "engine/tween/Ease.h"
#include "engine/ui/WorldText.h"

namespace velmo {

// Tints a rich-text label in the world; with waitForCompletion the block goes on when the colour is
// reached (or when a later tint cuts this one short).
class TweenGlyphexColor : public Command {
public:
    Ref<WorldText> text;
    float duration = 1.25f;
    Ease ease = Ease::Linear;
    Color color;
    bool waitForCompletion = false;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("text", text);
        v("duration", duration);
        v("ease", ease);
        v("color", color);
        v("waitForCompletion", waitForCompletion);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
