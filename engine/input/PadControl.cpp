#include "engine/input/PadControl.h"

namespace velmo {

PadControlSource SourceOf(PadControl control) {
    auto button = [](SDL_GameControllerButton b) {
        return PadControlSource{b, SDL_CONTROLLER_AXIS_INVALID, 0};
    };
    auto axis = [](SDL_GameControllerAxis a, int sign) {
        return PadControlSource{SDL_CONTROLLER_BUTTON_INVALID, a, sign};
    };
    switch (control) {
    case PadControl::Action1:
        return button(SDL_CONTROLLER_BUTTON_A);
    case PadControl::Action2:
        return button(SDL_CONTROLLER_BUTTON_B);
    case PadControl::Action3:
        return button(SDL_CONTROLLER_BUTTON_X);
    case PadControl::Action4:
        return button(SDL_CONTROLLER_BUTTON_Y);
    case PadControl::LeftBumper:
        return button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    case PadControl::RightBumper:
        return button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    case PadControl::LeftTrigger:
        return axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1);
    case PadControl::RightTrigger:
        return axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1);
    case PadControl::LeftStickButton:
        return button(SDL_CONTROLLER_BUTTON_LEFTSTICK);
    case PadControl::RightStickButton:
        return button(SDL_CONTROLLER_BUTTON_RIGHTSTICK);
    case PadControl::DPadUp:
        return button(SDL_CONTROLLER_BUTTON_DPAD_UP);
    case PadControl::DPadDown:
        return button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    case PadControl::DPadLeft:
        return button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    case PadControl::DPadRight:
        return button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    // SDL's stick y grows downwards.
    case PadControl::LeftStickUp:
        return axis(SDL_CONTROLLER_AXIS_LEFTY, -1);
    case PadControl::LeftStickDown:
        return axis(SDL_CONTROLLER_AXIS_LEFTY, 1);
    case PadControl::LeftStickLeft:
        return axis(SDL_CONTROLLER_AXIS_LEFTX, -1);
    case PadControl::LeftStickRight:
        return axis(SDL_CONTROLLER_AXIS_LEFTX, 1);
    case PadControl::RightStickUp:
        return axis(SDL_CONTROLLER_AXIS_RIGHTY, -1);
    case PadControl::RightStickDown:
        return axis(SDL_CONTROLLER_AXIS_RIGHTY, 1);
    case PadControl::RightStickLeft:
        return axis(SDL_CONTROLLER_AXIS_RIGHTX, -1);
    case PadControl::RightStickRight:
        return axis(SDL_CONTROLLER_AXIS_RIGHTX, 1);
    case PadControl::Start:
        return button(SDL_CONTROLLER_BUTTON_START);
    case PadControl::Command:
        return button(SDL_CONTROLLER_BUTTON_BACK);
    case PadControl::Home:
        return button(SDL_CONTROLLER_BUTTON_GUIDE);
    case PadControl::Misc:
        return button(SDL_CONTROLLER_BUTTON_MISC1);
    }
    return {};
}

} // namespace velmo
