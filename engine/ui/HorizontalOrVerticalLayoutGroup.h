#pragma once
#include "engine/ui/LayoutGroup.h"

namespace velmo {

// Children in one row (horizontal) or column (vertical), `spacing` apart. Along the main axis each child
// gets its preferred size (between min and preferred when space is short) plus a share of the surplus
// by its flexible size; across it the child fills the inner size or keeps its own.
//  childControlWidth/Height: the group sets the children's sizes (else only their positions).
//  childForceExpandWidth/Height: every child counts as flexible (at least 1).
//  childScaleWidth/Height: the children's local scale counts in their size.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

    template <class V> void Fields(V& v) {
        LayoutGroup::Fields(v);
        v("spacing", spacing);
        v("childForceExpandWidth", childForceExpandWidth);
        v("childForceExpandHeight", childForceExpandHeight);
        v("childControlWidth", childControlWidth);
        v("childControlHeight", childControlHeight);
        v("childScaleWidth", childScaleWidth);
        v("childScaleHeight", childScaleHeight);
        v("reverseArrangement", reverseArrangement);
    }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void ChildSizes(const RectTransform& child, int axis, bool control, bool forceExpand, float& min,
                    float& pref, float& flex) const;
};

} // namespace velmo
