#pragma once
#include "engine/ui/AxisEventData.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiEventType.h"

namespace velmo {

// The one mapping from a UI event kind to its hook: calls handler.OnXxx for `type` when Handler declares
// that hook, and only with the data it takes (pointer hooks a PointerEventData, OnMove an AxisEventData);
// kinds without a hook, or with other data, are left alone.
template <class Handler> void DispatchUiEvent(Handler& h, UiEventType type, BaseEventData& data) {
    auto* p = dynamic_cast<PointerEventData*>(&data);
    switch (type) {
    case UiEventType::PointerEnter:
        if constexpr (requires { h.OnPointerEnter(*p); })
            if (p) h.OnPointerEnter(*p);
        break;
    case UiEventType::PointerExit:
        if constexpr (requires { h.OnPointerExit(*p); })
            if (p) h.OnPointerExit(*p);
        break;
    case UiEventType::PointerDown:
        if constexpr (requires { h.OnPointerDown(*p); })
            if (p) h.OnPointerDown(*p);
        break;
    case UiEventType::PointerUp:
        if constexpr (requires { h.OnPointerUp(*p); })
            if (p) h.OnPointerUp(*p);
        break;
    case UiEventType::PointerClick:
        if constexpr (requires { h.OnPointerClick(*p); })
            if (p) h.OnPointerClick(*p);
        break;
    case UiEventType::Drag:
        if constexpr (requires { h.OnDrag(*p); })
            if (p) h.OnDrag(*p);
        break;
    case UiEventType::Drop:
        if constexpr (requires { h.OnDrop(*p); })
            if (p) h.OnDrop(*p);
        break;
    case UiEventType::Scroll:
        if constexpr (requires { h.OnScroll(*p); })
            if (p) h.OnScroll(*p);
        break;
    case UiEventType::UpdateSelected:
        if constexpr (requires { h.OnUpdateSelected(data); }) h.OnUpdateSelected(data);
        break;
    case UiEventType::Select:
        if constexpr (requires { h.OnSelect(data); }) h.OnSelect(data);
        break;
    case UiEventType::Deselect:
        if constexpr (requires { h.OnDeselect(data); }) h.OnDeselect(data);
        break;
    case UiEventType::Move:
        if constexpr (requires(AxisEventData & a) { h.OnMove(a); })
            if (auto* a = dynamic_cast<AxisEventData*>(&data)) h.OnMove(*a);
        break;
    case UiEventType::InitializePotentialDrag:
        if constexpr (requires { h.OnInitializePotentialDrag(*p); })
            if (p) h.OnInitializePotentialDrag(*p);
        break;
    case UiEventType::BeginDrag:
        if constexpr (requires { h.OnBeginDrag(*p); })
            if (p) h.OnBeginDrag(*p);
        break;
    case UiEventType::EndDrag:
        if constexpr (requires { h.OnEndDrag(*p); })
            if (p) h.OnEndDrag(*p);
        break;
    case UiEventType::Submit:
        if constexpr (requires { h.OnSubmit(data); }) h.OnSubmit(data);
        break;
    case UiEventType::Cancel:
        if constexpr (requires { h.OnCancel(data); }) h.OnCancel(data);
        break;
    }
}

} // namespace velmo
