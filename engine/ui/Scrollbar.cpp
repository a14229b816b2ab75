#include "engine/ui/Scrollbar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/AxisEventData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace velmo {

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    size_ = std::clamp(size_, 0.0f, 1.0f);
    value_ = Snap(value_);
    UpdateVisuals();
}

float Scrollbar::Snap(float v) const {
    v = std::clamp(v, 0.0f, 1.0f);
    if (numberOfSteps > 1)
        v = std::round(v * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    return v;
}

void Scrollbar::SetSize(float s) {
    s = std::clamp(s, 0.0f, 1.0f);
    if (s == size_) return;
    size_ = s;
    UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
    const float nv = Snap(v);
    if (nv == value_) return;
    value_ = nv;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    const int axis = Horizontal() ? 0 : 1;
    const float move = value_ * (1 - size_);
    float lo = Reversed() ? 1 - move - size_ : move;
    float hi = lo + size_;
    Vec2 aMin{0, 0}, aMax{1, 1};
    (axis == 0 ? aMin.x : aMin.y) = lo;
    (axis == 0 ? aMax.x : aMax.y) = hi;
    handle->anchorMin = aMin;
    handle->anchorMax = aMax;
    handle->Place();
}

bool Scrollbar::HandlesUiEvent(UiEventType type) const {
    return type == UiEventType::Drag || type == UiEventType::BeginDrag ||
           type == UiEventType::InitializePotentialDrag || Selectable::HandlesUiEvent(type);
}

void Scrollbar::OnUiEvent(UiEventType type, BaseEventData& data) {
    auto* p = dynamic_cast<PointerEventData*>(&data);
    if (type == UiEventType::InitializePotentialDrag) {
        if (p) p->useDragThreshold = false;
        return;
    }
    if (type == UiEventType::BeginDrag || type == UiEventType::Drag) {
        if (p && p->button == PointerButton::Left && IsInteractable() && draggingHandle_) UpdateDrag(*p);
        return;
    }
    Selectable::OnUiEvent(type, data);
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    Selectable::OnPointerDown(data);
    draggingHandle_ = false;
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    Vec2 local;
    if (!Canvas::ScreenToLocal(*handle->gameObject(), data.position, local)) return;
    const UiRect hr = handle->Rect();
    if (hr.Contains(local)) {
        draggingHandle_ = true;
        offset_ = local - hr.Center();
        return;
    }
    // On the track: one page toward the pointer.
    const int axis = Horizontal() ? 0 : 1;
    const float side = axis == 0 ? local.x - hr.Center().x : local.y - hr.Center().y;
    const float dir = (side > 0) != Reversed() ? 1.0f : -1.0f;
    SetValue(value_ + dir * (size_ > 0 ? size_ : 0.1f));
}

void Scrollbar::UpdateDrag(PointerEventData& data) {
    RectTransform* handle = handleRect.Get();
    RectTransform* track = handle ? handle->ParentRect() : nullptr;
    if (!track) return;
    Vec2 local;
    if (!Canvas::ScreenToLocal(*track->gameObject(), data.position, local)) return;
    const UiRect r = track->Rect();
    const int axis = Horizontal() ? 0 : 1;
    const float length = axis == 0 ? r.width : r.height;
    const float remaining = length * (1 - size_);
    if (remaining <= 0) return;
    const Vec2 corner = local - offset_ - r.Min() - Vec2{r.width * size_ * 0.5f, r.height * size_ * 0.5f};
    const float t = (axis == 0 ? corner.x : corner.y) / remaining;
    SetValue(Reversed() ? 1 - t : t);
}

void Scrollbar::OnMove(AxisEventData& data) {
    if (!IsActiveAndEnabled() || !IsInteractable() || navigation.mode == Navigation::Mode::Explicit) {
        Selectable::OnMove(data);
        return;
    }
    const float step = numberOfSteps > 1 ? 1.0f / static_cast<float>(numberOfSteps - 1) : 0.1f;
    const float s = Reversed() ? -step : step;
    const bool h = Horizontal();
    if ((h && data.moveDir == MoveDirection::Left) || (!h && data.moveDir == MoveDirection::Down)) {
        SetValue(value_ - s);
        data.Use();
        return;
    }
    if ((h && data.moveDir == MoveDirection::Right) || (!h && data.moveDir == MoveDirection::Up)) {
        SetValue(value_ + s);
        data.Use();
        return;
    }
    Selectable::OnMove(data);
}

} // namespace velmo
