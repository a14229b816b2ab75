#pragma once

namespace velmo {

class RectTransform;

// The sizes layout sees for a rectangle, combined over its layout inputs (images, texts, layout
// elements, groups): per value the highest priority that has an opinion wins, ties take the largest.
// Without any opinion: min 0, preferred 0 (never below min), flexible 0. axis: 0 width, 1 height.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rt, int axis);
    static float GetPreferredSize(const RectTransform& rt, int axis);
    static float GetFlexibleSize(const RectTransform& rt, int axis);
    static bool IgnoresLayout(const RectTransform& rt);
};

} // namespace velmo
