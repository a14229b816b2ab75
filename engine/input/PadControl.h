#pragma once
#include "engine/core/EnumInfo.h"

#include <SDL.h>

namespace velmo {

// Pad controls by position, whatever the pad prints on them: Action1 is the bottom face button, Action2
// the right one, Action3 the left one, Action4 the top one (SDL reports positions while the button-label
// hint is "0"). Stick directions and triggers are analog; the rest are buttons.
enum class PadControl {
    Action1,
    Action2,
    Action3,
    Action4,
    LeftBumper,
    RightBumper,
    LeftTrigger,
    RightTrigger,
    LeftStickButton,
    RightStickButton,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    LeftStickUp,
    LeftStickDown,
    LeftStickLeft,
    LeftStickRight,
    RightStickUp,
    RightStickDown,
    RightStickLeft,
    RightStickRight,
    Start,   // the pause / options / plus button
    Command, // the button beside it: back / view / share / minus
    Home,    // the logo button
    Misc,    // capture / share / microphone, where a pad has one
};

template <> struct EnumInfo<PadControl> {
    static constexpr std::pair<PadControl, const char*> values[] = {
        {PadControl::Action1, "Action1"},
        {PadControl::Action2, "Action2"},
        {PadControl::Action3, "Action3"},
        {PadControl::Action4, "Action4"},
        {PadControl::LeftBumper, "LeftBumper"},
        {PadControl::RightBumper, "RightBumper"},
        {PadControl::LeftTrigger, "LeftTrigger"},
        {PadControl::RightTrigger, "RightTrigger"},
        {PadControl::LeftStickButton, "LeftStickButton"},
        {PadControl::RightStickButton, "RightStickButton"},
        {PadControl::DPadUp, "DPadUp"},
        {PadControl::DPadDown, "DPadDown"},
        {PadControl::DPadLeft, "DPadLeft"},
        {PadControl::DPadRight, "DPadRight"},
        {PadControl::LeftStickUp, "LeftStickUp"},
        {PadControl::LeftStickDown, "LeftStickDown"},
        {PadControl::LeftStickLeft, "LeftStickLeft"},
        {PadControl::LeftStickRight, "LeftStickRight"},
        {PadControl::RightStickUp, "RightStickUp"},
        {PadControl::RightStickDown, "RightStickDown"},
        {PadControl::RightStickLeft, "RightStickLeft"},
        {PadControl::RightStickRight, "RightStickRight"},
        {PadControl::Start, "Start"},
        {PadControl::Command, "Command"},
        {PadControl::Home, "Home"},
        {PadControl::Misc, "Misc"},
    };
};

// Where a control reads from: a button, or one direction of an axis (sign +1 or -1; triggers +1).
struct PadControlSource {
    SDL_GameControllerButton button = SDL_CONTROLLER_BUTTON_INVALID;
    SDL_GameControllerAxis axis = SDL_CONTROLLER_AXIS_INVALID;
    int sign = 0;
    bool IsAnalog() const { return axis != SDL_CONTROLLER_AXIS_INVALID; }
};

PadControlSource SourceOf(PadControl control);

} // namespace velmo
