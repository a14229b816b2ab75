#pragma once
#include "engine/core/EnumInfo.h"

namespace velmo {

// The buttons interactables and minigames ask for.
enum class InputKeyType { Interact = 0, Cancel = 1, Up = 2, Right = 3, Down = 4, Left = 5, Special = 6 };

template <> struct EnumInfo<InputKeyType> {
    static constexpr std::pair<InputKeyType, const char*> values[] = {
        {InputKeyType::Interact, "Interact"}, {InputKeyType::Cancel, "Cancel"}, {InputKeyType::Up, "Up"},
        {InputKeyType::Right, "Right"},       {InputKeyType::Down, "Down"},     {InputKeyType::Left, "Left"},
        {InputKeyType::Special, "Special"},
    };
};

} // namespace velmo
