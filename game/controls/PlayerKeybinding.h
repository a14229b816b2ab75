#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/input/InputActionSet.h"

#include <memory>
#include <vector>

namespace velmo {

// The player's action set: fifteen actions named like their KeyBindingType values.
class PlayerKeybinding : public InputActionSet {
public:
    // Arrow, ArrowUpDown and ArrowLeftRight name prompt glyphs only; they have no action.
    enum class KeyBindingType {
        Up = 0,
        Down = 1,
        Left = 2,
        Right = 3,
        Interact = 4,
        Cancel = 5,
        Run = 6,
        Special = 7,
        BookMenu = 8,
        BookMenuLeft = 9,
        BookMenuRight = 10,
        Pause = 11,
        Arrow = 12,
        ArrowUpDown = 13,
        ArrowLeftRight = 14,
        MoveLeft = 15,
        MoveRight = 16,
        SkipDialog = 17,
    };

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

template <> struct EnumInfo<PlayerKeybinding::KeyBindingType> {
    using K = PlayerKeybinding::KeyBindingType;
    static constexpr std::pair<K, const char*> values[] = {
        {K::Up, "Up"},
        {K::Down, "Down"},
        {K::Left, "Left"},
        {K::Right, "Right"},
        {K::Interact, "Interact"},
        {K::Cancel, "Cancel"},
        {K::Run, "Run"},
        {K::Special, "Special"},
        {K::BookMenu, "BookMenu"},
        {K::BookMenuLeft, "BookMenuLeft"},
        {K::BookMenuRight, "BookMenuRight"},
        {K::Pause, "Pause"},
        {K::Arrow, "Arrow"},
        {K::ArrowUpDown, "ArrowUpDown"},
        {K::ArrowLeftRight, "ArrowLeftRight"},
        {K::MoveLeft, "MoveLeft"},
        {K::MoveRight, "MoveRight"},
        {K::SkipDialog, "SkipDialog"},
    };
};

} // namespace velmo
