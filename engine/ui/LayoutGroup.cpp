#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <bit>
#include <cstring>

namespace velmo {

RectTransform& LayoutGroup::Rect() const {
    return RectTransform::Of(*gameObject());
}

void LayoutGroup::SetDirty() {
    if (gameObject()) LayoutRebuilder::MarkLayoutForRebuild(Rect());
}

void LayoutGroup::Awake() {
    RectTransform::Of(*gameObject());
}

void LayoutGroup::OnEnable() {
    if (UiSystem* ui = UiSystem::Get()) ui->Add(this);
    signature_.clear();
    SetDirty();
}

void LayoutGroup::OnDisable() {
    if (UiSystem* ui = UiSystem::Get()) ui->Remove(this);
    SetDirty();
}

void LayoutGroup::CheckForChanges() {
    // Own size and the active children, in order: what changes without anyone telling us.
    std::vector<uint64_t> sig;
    const Vec2 size = Rect().Size();
    sig.push_back((static_cast<uint64_t>(std::bit_cast<uint32_t>(size.x)) << 32) |
                  std::bit_cast<uint32_t>(size.y));
    GameObject* go = gameObject();
    for (int i = 0; i < go->ChildCount(); ++i) {
        GameObject* c = go->Child(i);
        if (c->ActiveInHierarchy() && c->GetComponent<RectTransform>()) sig.push_back(c->InstanceId());
    }
    if (sig != signature_) {
        signature_ = std::move(sig);
        SetDirty();
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    GameObject* go = gameObject();
    for (int i = 0; i < go->ChildCount(); ++i) {
        GameObject* c = go->Child(i);
        if (!c->ActiveInHierarchy()) continue;
        auto* rt = c->GetComponent<RectTransform>();
        if (!rt || LayoutUtility::IgnoresLayout(*rt)) continue;
        rectChildren_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? AnchorColumn(childAlignment) : AnchorRow(childAlignment);
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    const float available = axis == 0 ? Rect().Size().x : Rect().Size().y;
    const float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scale) {
    if (axis == 0) {
        child.anchorMin.x = child.anchorMax.x = 0;
        child.sizeDelta.x = size;
        child.anchoredPosition.x = pos + size * child.pivot.x * scale;
    } else {
        child.anchorMin.y = child.anchorMax.y = 1;
        child.sizeDelta.y = size;
        child.anchoredPosition.y = -pos - size * (1 - child.pivot.y) * scale;
    }
    child.Place();
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform& child, int axis, float pos, float scale) {
    SetChildAlongAxis(child, axis, pos, axis == 0 ? child.sizeDelta.x : child.sizeDelta.y, scale);
}

} // namespace velmo
