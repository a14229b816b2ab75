#pragma once
#include "engine/core/Component.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Ref.h"
#include "game/controls/PlayerKeybinding.h"
#include "game/controls/TouchButtonSource.h"
#include "game/core/VelmoMainManager.h"
#include "game/core/services/InputService.h"

#include <memory>
#include <string>

namespace velmo {

// The one place game code asks for input: each query combines an action's bindings with the matching
// on-screen touch button. The first manager is kept across scenes; later copies remove themselves.
// Query in the normal update phase (after the frame's input and pointer events, before the late phase).
class InputManager : public Component, public InputService {
public:
    // The analog level above which a direction action counts as pressed (also the UI's move threshold).
    float buttonDirectionStateThreshold = 0.5f;
    // The current action set, built once when the manager is first enabled.
    std::unique_ptr<PlayerKeybinding> playerkeybind;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("buttonDirectionStateThreshold", buttonDirectionStateThreshold);
    }

    static InputManager* Instance() { return instance_.Get(); }

    bool CheckIfInputUpWasPressed();
    bool CheckIfInputUpIsPressed();
    bool CheckIfInputDownWasPressed();
    bool CheckIfInputDownIsPressed();
    bool CheckIfInputDownWasReleased();
    bool CheckIfInputLeftWasPressed();
    bool CheckIfInputLeftIsPressed();
    bool CheckIfInputLeftWasReleased();
    bool CheckIfInputRightWasPressed();
    bool CheckIfInputRightIsPressed();
    bool CheckIfInputRightWasReleased();
    bool CheckIfInputMoveLeftWasPressed();
    bool CheckIfInputMoveLeftIsPressed();
    bool CheckIfInputMoveLeftWasReleased();
    bool CheckIfInputMoveRightWasPressed();
    bool CheckIfInputMoveRightIsPressed();
    bool CheckIfInputMoveRightWasReleased();
    bool CheckIfInputConfirmWasPressed();
    // The dialogue took this frame's Confirm press (to complete or end a line, or to pick an option): for
    // the rest of the frame it no longer counts as went-down, so it cannot also start an interaction.
    void UseConfirmPress();
    // The same for Cancel (the UI's selection took the press).
    void UseCancelPress();
    bool CheckIfInputConfirmIsPressed();
    bool CheckIfInputInteractionWasPressed() { return CheckIfInputConfirmWasPressed(); }
    bool CheckIfInputInteractionIsPressed() { return CheckIfInputConfirmIsPressed(); }
    bool CheckIfInputSpeciallWasPressed();
    bool CheckIfInputSpecialIsPressed();
    bool CheckIfInputCancelWasPressed();
    bool CheckIfInputCancelIsPressed();
    bool CheckIfInputBookMenuWasPressed();
    bool CheckIfInputBookMenuLeftWasPressed();
    bool CheckIfInputBookMenuRightWasPressed();
    bool CheckIfInputRunIsPressed();

    // Bindings only: touch buttons do not feed the axes.
    float HorizontalAxis() const;
    float VerticalAxis() const;

    // Any key or mouse button held, or any key combination or pad control pressed.
    bool CheckIfAnyInputIsPressed() const;
    // Any key or mouse button went down this frame (pads and touch buttons do not count).
    bool CheckIfAnyInputWasPressed() const;
    // Held actions stop counting until pressed again (after every scene load, when some menus close);
    // touch latches are left alone.
    void ClearInputState() override;

    // Start-up: restores the bindings from the main file's key-binding text. Empty text (first start) or
    // unreadable text leaves the defaults; unreadable text is logged.
    void LoadConfig(const std::string& keyBindingData);
    void LoadBindings(const std::string& keyBindingData) override { LoadConfig(keyBindingData); }
    // The bindings as text, for the main file's key-binding field.
    std::string SaveConfig() const;

    VelmoMainManager::Platform GetLastInputPlatform() const;
    // Which icons fit the last device, as if the build platform were `buildPlatform`.
    VelmoMainManager::Platform GetLastInputPlatform(VelmoMainManager::Platform buildPlatform) const;
    static bool CheckIfControllerActive() { return true; }

    // The touch overlay: a component implementing TouchButtonSource (null: the game's on-screen buttons,
    // when there are any).
    void SetTouchButtonSource(Component* source);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    int64_t confirmUsedFrame_ = -1;
    int64_t cancelUsedFrame_ = -1;
    using Touch = TouchButtonSource::Button;
    TouchButtonSource* TouchSource() const;
    bool TouchWasPressed(Touch b) const;
    bool TouchIsPressed(Touch b) const;
    bool TouchWasReleased(Touch b) const;
    void EnsureBindings();

    static inline Ref<InputManager> instance_;
    Ref<Component> touchSource_;
    bool duplicate_ = false;
};

} // namespace velmo
