#pragma once
#include "engine/core/Color.h"

namespace velmo {

// The tints of a selectable's target graphic per state (times colorMultiplier).
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;

    template <class V> void Fields(V& v) {
        v("normalColor", normalColor);
        v("highlightedColor", highlightedColor);
        v("pressedColor", pressedColor);
        v("selectedColor", selectedColor);
        v("disabledColor", disabledColor);
        v("colorMultiplier", colorMultiplier);
    }
};

} // namespace velmo
