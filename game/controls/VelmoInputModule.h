#pragma once
#include "engine/ui/StandaloneInputModule.h"

namespace velmo {

// The game's UI input module: pointers per finger (or, without touches, the mouse), click counts, and
// navigation whose moves come from the game's logical axes, so the key bindings, the pad and a rebinding
// all steer the UI selection. Each axis counts beyond ±InputManager::buttonDirectionStateThreshold; a held
// direction repeats after repeatDelay, then inputActionsPerSecond times a second. A diagonal whose two
// components are equal moves vertically.
//
// Submit and Cancel are the engine's named buttons: Submit is Return, keypad Enter, Space and pad A;
// Cancel is Escape and pad B. Return, Space and pad A are also the game's Interact: when the UI has a
// selection to submit to, it takes the press, and for the rest of that frame the game's Confirm (and,
// for Cancel, its Cancel) no longer counts as went down, so one press never acts twice.
class VelmoInputModule : public StandaloneInputModule {
public:
    enum class InputMode { Mouse = 0, Buttons = 1 };

    template <class V> void Fields(V& v) { StandaloneInputModule::Fields(v); }

    InputMode inputMode() const { return InputMode::Mouse; }
    bool allowActivationOnMobileDevice() const { return forceModuleActive; }
    void setAllowActivationOnMobileDevice(bool allow) { forceModuleActive = allow; }
    // The active pad's left stick x plus d-pad x, clamped to -1..1.
    float HorizontalAxis() const;

    bool ShouldActivateModule() override;
    void Process() override;

protected:
    Vec2 GetRawMoveVector() override;
};

} // namespace velmo
