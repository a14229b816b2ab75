#pragma once
#include "engine/core/Component.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEventHandler.h"

namespace velmo {

class SayDialog;

// Line advance for one say dialog: Confirm going down, SkipDialog held or (in the click-on-dialog mode) a
// tap or click on the dialog raises a next-line request for a line that may be skipped; clicks anywhere
// else do nothing. After a click raised one, clicks are ignored for nextClickDelay seconds. Nothing is read
// while the pause menu or the debug panel is open, or without an event system, and requests are dropped
// while the choice box offers options. A request goes to every writer below the component.
class DialogInput : public Component, public UiEventHandler {
public:
    enum class ClickMode { Disabled = 0, ClickOnDialog = 1 };

    Ref<SayDialog> sayDialog; // empty: the say dialog on this object
    ClickMode clickMode = ClickMode::ClickOnDialog;
    float nextClickDelay = 0;
    bool ignoreMenuClicks = true;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("sayDialog", sayDialog);
        v("clickMode", clickMode);
        v("nextClickDelay", nextClickDelay);
        v("ignoreMenuClicks", ignoreMenuClicks);
    }

    struct Gate {
        bool hasEventSystem = true;
        bool pauseMenuOpen = false;
        bool debugPanelActive = false;
        bool writing = false;
        bool canBeSkipped = false;
        bool confirmDown = false;
        bool skipHeld = false;
        bool dialogClicked = false; // past the ignore-click time
        bool menuShowsOptions = false;
    };
    // Whether this frame raises a next-line request.
    static bool WantsNextLine(const Gate& g);

    // Seconds left in which clicks on the dialog are ignored.
    float IgnoreClickTimer() const { return ignoreClickTimer_; }

    bool HandlesUiEvent(UiEventType type) const override;
    void OnUiEvent(UiEventType type, BaseEventData& data) override;

protected:
    void Update() override;

private:
    bool clicked_ = false;
    float ignoreClickTimer_ = 0;
};

template <> struct EnumInfo<DialogInput::ClickMode> {
    static constexpr std::pair<DialogInput::ClickMode, const char*> values[] = {
        {DialogInput::ClickMode::Disabled, "Disabled"},
        {DialogInput::ClickMode::ClickOnDialog, "ClickOnDialog"},
    };
};

} // namespace velmo
