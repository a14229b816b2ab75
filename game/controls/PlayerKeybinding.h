#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/input/InputActionSet.h"
#include "game/core/KeyBindingType.h"

#include <memory>
#include <vector>

namespace velmo {

// The player's action set: fifteen actions named like their KeyBindingType values.
class PlayerKeybinding : public InputActionSet {
public:
    using KeyBindingType = velmo::KeyBindingType;

    // One action; went-down and held answer only while InputManager::CheckIfControllerActive().
    class PlayerActionWrapper {
    public:
        InputAction* action = nullptr;

        bool WasPressed() const;
        bool IsPressed() const;
        bool WasReleased() const { return action && action->WasReleased(); }
        float Value() const { return action ? action->Value() : 0.0f; }
        bool WasPressedWithoutCheckControllerActivity() const { return action && action->WasPressed(); }

        void SetStateThreshold(float threshold) {
            if (action) action->SetStateThreshold(threshold);
        }
        void AddDefaultBinding(std::initializer_list<SDL_Scancode> keys) {
            if (action) action->AddDefaultBinding(keys);
        }
        void AddDefaultBinding(PadControl control) {
            if (action) action->AddDefaultBinding(control);
        }
        void AddDefaultBinding(MouseControl button) {
            if (action) action->AddDefaultBinding(button);
        }
        void AddDefaultKeyCombination(std::vector<SDL_Scancode> keys) {
            if (action) action->AddDefaultKeyCombination(std::move(keys));
        }
    };

    // Two axes from four actions (negative and positive each); gated like the went-down test.
    class PlayerTwoAxisActionWrapper {
    public:
        InputAction* left = nullptr;
        InputAction* right = nullptr;
        InputAction* down = nullptr;
        InputAction* up = nullptr;
        float X() const;
        float Y() const;
    };

    // The fifteen actions, direction thresholds set to `threshold`, one binding allowed on several
    // actions, modifier keys binding on their own; no bindings.
    explicit PlayerKeybinding(float threshold);
    static std::unique_ptr<PlayerKeybinding> CreateWithDefaultBindings(float threshold);

    // The action named like the value, or null (the glyph-only values).
    InputAction* GetKeyBinding(KeyBindingType type) const;

    PlayerActionWrapper MoveLeft;
    PlayerActionWrapper MoveRight;
    PlayerActionWrapper Right;
    PlayerActionWrapper Left;
    PlayerActionWrapper Up;
    PlayerActionWrapper Down;
    PlayerActionWrapper Interact;
    PlayerActionWrapper Run;
    PlayerActionWrapper Special;
    PlayerActionWrapper Cancel;
    PlayerActionWrapper Pause;
    PlayerActionWrapper BookMenu;
    PlayerActionWrapper BookMenuLeft;
    PlayerActionWrapper BookMenuRight;
    PlayerActionWrapper SkipDialog;
};

} // namespace velmo
