/*
 * Turns raw pointer events into a hold flag and a click: down sets clicked, exit or disabling
 * clears it, and up fires clickEvent only while it is still set.
 */
#include "game/controls/MenuButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace velmo {

void MenuButton::OnPointerDown(PointerEventData& data) {
    if (!clickable) return;
    Ref<MenuButton> self(this);
    EventTrigger::OnPointerDown(data);
    // The entries run above may destroy this button, so self is tested before any member is
    // touched.
    if (!self) return;
    clicked = true;
    OnPointerDownOverride();
}

void MenuButton::OnPointerExit(PointerEventData& data) {
    if (!clickable) return;
    Ref<MenuButton> self(this);
    EventTrigger::OnPointerExit(data);
    if (!self) return;
    const bool wasHeld = clicked;
    clicked = false;
    OnPointerExitOverride(wasHeld);
}

void MenuButton::OnPointerUp(PointerEventData& data) {
    if (!clickable) return;
    Ref<MenuButton> self(this);
    EventTrigger::OnPointerUp(data);
    if (!self) return;
    // Copied first, since a click handler may disable the button and so clear clicked before the
    // override is told.
    const bool wasHeld = clicked;
    if (wasHeld) {
        clickEvent.Invoke(data);
        if (!self) return;
    }
    clicked = false;
    OnPointerUpOverride(wasHeld);
}

void MenuButton::OnDisable() {
    clicked = false;
}

void MenuButton::SetVisibility(bool visible) {
    gameObject()->SetActive(visible);
}

} // namespace velmo
