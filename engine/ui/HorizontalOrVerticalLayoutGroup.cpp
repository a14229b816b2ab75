#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace velmo {

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, bool control,
                                                 bool forceExpand, float& min, float& pref,
                                                 float& flex) const {
    if (!control) {
        min = axis == 0 ? child.sizeDelta.x : child.sizeDelta.y;
        pref = min;
        flex = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        pref = LayoutUtility::GetPreferredSize(child, axis);
        flex = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand) flex = std::max(flex, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = axis == 0 ? padding.Horizontal() : padding.Vertical();
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = RectChildren();
    for (RectTransform* child : children) {
        float min, pref, flex;
        ChildSizes(*child, axis, control, forceExpand, min, pref, flex);
        const float scale =
            useScale ? (axis == 0 ? child->transform().localScale.x : child->transform().localScale.y) : 1;
        if (alongOtherAxis) {
            totalMin = std::max(min * scale + combinedPadding, totalMin);
            totalPreferred = std::max(pref * scale + combinedPadding, totalPreferred);
            totalFlexible = std::max(flex * scale, totalFlexible);
        } else {
            totalMin += min * scale + spacing;
            totalPreferred += pref * scale + spacing;
            totalFlexible += flex * scale;
        }
    }
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const Vec2 rectSize = Rect().Size();
    const float size = axis == 0 ? rectSize.x : rectSize.y;
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    std::vector<RectTransform*> children = RectChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    auto scaleOf = [&](const RectTransform& c) {
        return useScale ? (axis == 0 ? c.transform().localScale.x : c.transform().localScale.y) : 1.0f;
    };
    if (alongOtherAxis) {
        const float inner = size - (axis == 0 ? padding.Horizontal() : padding.Vertical());
        for (RectTransform* child : children) {
            float min, pref, flex;
            ChildSizes(*child, axis, control, forceExpand, min, pref, flex);
            const float scale = scaleOf(*child);
            const float required =
                std::clamp(inner, min, flex > 0 ? std::max(min, size) : std::max(min, pref));
            const float start = StartOffset(axis, required * scale);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required, scale);
            } else {
                const float own = axis == 0 ? child->sizeDelta.x : child->sizeDelta.y;
                SetChildPositionAlongAxis(*child, axis, start + (required - own) * alignment, scale);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float itemFlexibleMultiplier = 0;
    const float surplus = size - TotalPreferred(axis);
    if (surplus > 0) {
        if (TotalFlexible(axis) == 0)
            pos = StartOffset(axis,
                              TotalPreferred(axis) - (axis == 0 ? padding.Horizontal() : padding.Vertical()));
        else if (TotalFlexible(axis) > 0)
            itemFlexibleMultiplier = surplus / TotalFlexible(axis);
    }
    float minMaxLerp = 0;
    if (TotalMin(axis) != TotalPreferred(axis))
        minMaxLerp =
            std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        float min, pref, flex;
        ChildSizes(*child, axis, control, forceExpand, min, pref, flex);
        const float scale = scaleOf(*child);
        float childSize = min + (pref - min) * minMaxLerp;
        childSize += flex * itemFlexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize, scale);
        } else {
            const float own = axis == 0 ? child->sizeDelta.x : child->sizeDelta.y;
            SetChildPositionAlongAxis(*child, axis, pos + (childSize - own) * alignment, scale);
        }
        pos += childSize * scale + spacing;
    }
}

} // namespace velmo
