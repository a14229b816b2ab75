#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace velmo {

// A selectable that fires `onClick` on a left click (press and release on it) or on submit while
// selected, when interactable. Content binds the click to named operations:
// "onClick": [{"target": {"objectRef": "Door"}, "operation": "Open"}].
class Button : public Selectable {
public:
    UiEvent<> onClick;

    template <class V> void Fields(V& v) {
        Selectable::Fields(v);
        v("onClick", onClick);
    }

    // Clicks it from code, as a tap would.
    void Press();

    bool HandlesUiEvent(UiEventType type) const override;
    void OnUiEvent(UiEventType type, BaseEventData& data) override;
};

} // namespace velmo
