#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace velmo {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

bool Button::HandlesUiEvent(UiEventType type) const {
    return type == UiEventType::PointerClick || type == UiEventType::Submit ||
           Selectable::HandlesUiEvent(type);
}

void Button::OnUiEvent(UiEventType type, BaseEventData& data) {
    if (type == UiEventType::PointerClick) {
        auto* p = dynamic_cast<PointerEventData*>(&data);
        if (p && p->button == PointerButton::Left) Press();
        return;
    }
    if (type == UiEventType::Submit) {
        Press();
        return;
    }
    Selectable::OnUiEvent(type, data);
}

} // namespace velmo
