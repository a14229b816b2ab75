#pragma once
#include "engine/core/Component.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

#include <cstdint>
#include <vector>

namespace velmo {

class RectTransform;

// Base of the groups that place their active children (those with a rectangle and not ignoring layout)
// inside their own rectangle less `padding`; content left over is placed by `childAlignment`.
// A group re-lays out by itself when its size or its set of active children changes; content changes
// (a new text, a sprite) mark it through the graphics; anything else calls SetDirty().
class LayoutGroup : public Component, public LayoutInput, public LayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("padding", padding);
        v("childAlignment", childAlignment);
    }

    RectTransform& Rect() const;
    void SetDirty();

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return totalMin_[0]; }
    float PreferredWidth() const override { return totalPreferred_[0]; }
    float FlexibleWidth() const override { return totalFlexible_[0]; }
    float MinHeight() const override { return totalMin_[1]; }
    float PreferredHeight() const override { return totalPreferred_[1]; }
    float FlexibleHeight() const override { return totalFlexible_[1]; }

    // Called by the UI service before layouts are rebuilt.
    void CheckForChanges();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float TotalMin(int axis) const { return totalMin_[axis]; }
    float TotalPreferred(int axis) const { return totalPreferred_[axis]; }
    float TotalFlexible(int axis) const { return totalFlexible_[axis]; }
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    // Places a child `pos` from the parent's left (axis 0) or top (axis 1) edge, `size` long.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scale = 1);
    // The same keeping the child's own size.
    static void SetChildPositionAlongAxis(RectTransform& child, int axis, float pos, float scale = 1);

private:
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
    std::vector<uint64_t> signature_;
};

} // namespace velmo
