#pragma once
#include "engine/ui/EventTrigger.h"
#include "engine/ui/UiEvent.h"

namespace velmo {

// The pointer button every tappable UI button of the game is built on. A click needs the pointer to go
// down and come up on the button without leaving it in between. Scene-bound entries of the event trigger
// still run. A button that is not clickable ignores down, up and exit entirely.
class MenuButton : public EventTrigger {
public:
    UiEvent<BaseEventData&> clickEvent;
    // The pointer went down here and has neither left nor come up yet.
    bool clicked = false;
    bool clickable = true;

    template <class V> void Fields(V& v) {
        EventTrigger::Fields(v);
        v("clickEvent", clickEvent);
        v("clickable", clickable);
    }

    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

    void SetVisibility(bool visible);

protected:
    // After a pointer down has marked the button held.
    virtual void OnPointerDownOverride() {}
    // After a pointer exit; `wasHeld` tells whether the exit ended a hold.
    virtual void OnPointerExitOverride(bool /*wasHeld*/) {}
    // After a pointer up (and the click, when there was one); `wasHeld` as above.
    virtual void OnPointerUpOverride(bool /*wasHeld*/) {}
    // Disabling drops the hold, as no pointer up will reach a hidden button.
    void OnDisable() override;
};

} // namespace velmo
