#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/AxisEventData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace velmo {

void Slider::OnEnable() {
    Selectable::OnEnable();
    value_ = ClampValue(value_);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetMinValue(float v) {
    minValue = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
    const float nv = ClampValue(v);
    if (nv == value_) return;
    value_ = nv;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const int axis = Horizontal() ? 0 : 1;
    const float n = NormalizedValue();
    auto setAxis = [axis](Vec2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = {0, 0};
        fill->anchorMax = {1, 1};
        if (Reversed())
            setAxis(fill->anchorMin, 1 - n);
        else
            setAxis(fill->anchorMax, n);
        fill->Place();
    }
    if (RectTransform* handle = handleRect.Get()) {
        const float at = Reversed() ? 1 - n : n;
        setAxis(handle->anchorMin, at);
        setAxis(handle->anchorMax, at);
        handle->Place();
    }
}

bool Slider::HandlesUiEvent(UiEventType type) const {
    return type == UiEventType::Drag || type == UiEventType::InitializePotentialDrag ||
           Selectable::HandlesUiEvent(type);
}

void Slider::OnUiEvent(UiEventType type, BaseEventData& data) {
    auto* p = dynamic_cast<PointerEventData*>(&data);
    if (type == UiEventType::InitializePotentialDrag) {
        if (p) p->useDragThreshold = false; // a slider follows the finger at once
        return;
    }
    if (type == UiEventType::Drag) {
        if (p && p->button == PointerButton::Left && IsInteractable()) UpdateDrag(*p);
        return;
    }
    Selectable::OnUiEvent(type, data);
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    Selectable::OnPointerDown(data);
    offset_ = {};
    // Grabbing the handle keeps it where it was taken; elsewhere the value jumps to the pointer.
    if (RectTransform* handle = handleRect.Get()) {
        Vec2 local;
        if (Canvas::ScreenToLocal(*handle->gameObject(), data.position, local) &&
            handle->Rect().Contains(local)) {
            offset_ = local - handle->Rect().Center();
            return;
        }
    }
    UpdateDrag(data);
}

void Slider::UpdateDrag(PointerEventData& data) {
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.Get()) area = h->ParentRect();
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = f->ParentRect();
    if (!area) area = &RectTransform::Of(*gameObject());
    Vec2 local;
    if (!Canvas::ScreenToLocal(*area->gameObject(), data.position, local)) return;
    const UiRect r = area->Rect();
    const int axis = Horizontal() ? 0 : 1;
    const float size = axis == 0 ? r.width : r.height;
    if (size <= 0) return;
    const Vec2 p = local - offset_ - r.Min();
    const float t = std::clamp((axis == 0 ? p.x : p.y) / size, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnMove(AxisEventData& data) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnMove(data);
        return;
    }
    const bool h = Horizontal();
    const float step = Reversed() ? -StepSize() : StepSize();
    switch (data.moveDir) {
    case MoveDirection::Left:
        if (h && navigation.mode != Navigation::Mode::Explicit) {
            SetValue(value_ - step);
            data.Use();
            return;
        }
        break;
    case MoveDirection::Right:
        if (h && navigation.mode != Navigation::Mode::Explicit) {
            SetValue(value_ + step);
            data.Use();
            return;
        }
        break;
    case MoveDirection::Up:
        if (!h && navigation.mode != Navigation::Mode::Explicit) {
            SetValue(value_ + step);
            data.Use();
            return;
        }
        break;
    case MoveDirection::Down:
        if (!h && navigation.mode != Navigation::Mode::Explicit) {
            SetValue(value_ - step);
            data.Use();
            return;
        }
        break;
    default:
        break;
    }
    Selectable::OnMove(data);
}

// Moves along the slider's own axis change its value, not the selection.
Selectable* Slider::FindSelectableOnLeft() const {
    return Horizontal() && navigation.mode == Navigation::Mode::Automatic
               ? nullptr
               : Selectable::FindSelectableOnLeft();
}
Selectable* Slider::FindSelectableOnRight() const {
    return Horizontal() && navigation.mode == Navigation::Mode::Automatic
               ? nullptr
               : Selectable::FindSelectableOnRight();
}
Selectable* Slider::FindSelectableOnUp() const {
    return !Horizontal() && navigation.mode == Navigation::Mode::Automatic ? nullptr
                                                                           : Selectable::FindSelectableOnUp();
}
Selectable* Slider::FindSelectableOnDown() const {
    return !Horizontal() && navigation.mode == Navigation::Mode::Automatic
               ? nullptr
               : Selectable::FindSelectableOnDown();
}

} // namespace velmo
