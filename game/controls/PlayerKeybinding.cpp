#include "game/controls/PlayerKeybinding.h"

#include "game/controls/InputManager.h"

#include <algorithm>

namespace velmo {

bool PlayerKeybinding::PlayerActionWrapper::WasPressed() const {
    return InputManager::CheckIfControllerActive() && action && action->WasPressed();
}

bool PlayerKeybinding::PlayerActionWrapper::IsPressed() const {
    return InputManager::CheckIfControllerActive() && action && action->IsPressed();
}

namespace {
float Axis(const InputAction* negative, const InputAction* positive) {
    if (!InputManager::CheckIfControllerActive()) return 0.0f;
    float v = (positive ? positive->Value() : 0.0f) - (negative ? negative->Value() : 0.0f);
    return std::clamp(v, -1.0f, 1.0f);
}
} // namespace

float PlayerKeybinding::PlayerTwoAxisActionWrapper::X() const {
    return Axis(left, right);
}

float PlayerKeybinding::PlayerTwoAxisActionWrapper::Y() const {
    return Axis(down, up);
}

PlayerKeybinding::PlayerKeybinding(float threshold) {
    // Creation order is the order of the action list (the control-configuration page lists them so).
    MoveRight.action = &CreateAction("MoveRight");
    MoveLeft.action = &CreateAction("MoveLeft");
    Right.action = &CreateAction("Right");
    Left.action = &CreateAction("Left");
    Up.action = &CreateAction("Up");
    Down.action = &CreateAction("Down");
    Interact.action = &CreateAction("Interact");
    Cancel.action = &CreateAction("Cancel");
    Run.action = &CreateAction("Run");
    Special.action = &CreateAction("Special");
    Pause.action = &CreateAction("Pause");
    BookMenu.action = &CreateAction("BookMenu");
    BookMenuLeft.action = &CreateAction("BookMenuLeft");
    BookMenuRight.action = &CreateAction("BookMenuRight");
    SkipDialog.action = &CreateAction("SkipDialog");

    for (PlayerActionWrapper* w : {&MoveRight, &MoveLeft, &Right, &Left, &Up, &Down})
        w->SetStateThreshold(threshold);

    listenOptions.allowDuplicateBindingsPerSet = true;
    listenOptions.includeModifiersAsFirstClassKeys = true;
}

std::unique_ptr<PlayerKeybinding> PlayerKeybinding::CreateWithDefaultBindings(float threshold) {
    auto set = std::make_unique<PlayerKeybinding>(threshold);
    PlayerKeybinding& p = *set;

    p.MoveRight.AddDefaultBinding({SDL_SCANCODE_RIGHT});
    p.MoveRight.AddDefaultBinding(PadControl::LeftStickRight);
    p.MoveRight.AddDefaultBinding(PadControl::DPadRight);
    p.MoveLeft.AddDefaultBinding({SDL_SCANCODE_LEFT});
    p.MoveLeft.AddDefaultBinding(PadControl::LeftStickLeft);
    p.MoveLeft.AddDefaultBinding(PadControl::DPadLeft);
    p.Right.AddDefaultBinding({SDL_SCANCODE_RIGHT});
    p.Right.AddDefaultBinding(PadControl::LeftStickRight);
    p.Right.AddDefaultBinding(PadControl::DPadRight);
    p.Left.AddDefaultBinding({SDL_SCANCODE_LEFT});
    p.Left.AddDefaultBinding(PadControl::LeftStickLeft);
    p.Left.AddDefaultBinding(PadControl::DPadLeft);
    p.Up.AddDefaultBinding({SDL_SCANCODE_UP});
    p.Up.AddDefaultBinding(PadControl::LeftStickUp);
    p.Up.AddDefaultBinding(PadControl::DPadUp);
    p.Down.AddDefaultBinding({SDL_SCANCODE_DOWN});
    p.Down.AddDefaultBinding(PadControl::LeftStickDown);
    p.Down.AddDefaultBinding(PadControl::DPadDown);

    p.Interact.AddDefaultBinding({SDL_SCANCODE_Z, SDL_SCANCODE_SPACE, SDL_SCANCODE_RETURN});
    p.Interact.AddDefaultBinding(PadControl::Action1);
    p.Cancel.AddDefaultBinding({SDL_SCANCODE_X});
    p.Cancel.AddDefaultBinding(PadControl::Action2);
    p.Run.AddDefaultBinding({SDL_SCANCODE_LSHIFT});
    p.Run.AddDefaultBinding(PadControl::Action2);
    p.Special.AddDefaultBinding({SDL_SCANCODE_C});
    p.Special.AddDefaultBinding(PadControl::Action3);
    p.Pause.AddDefaultBinding({SDL_SCANCODE_ESCAPE});
    p.Pause.AddDefaultBinding(PadControl::Start);
    p.Pause.AddDefaultBinding(PadControl::Home);
    p.Pause.AddDefaultBinding(PadControl::Command);
    p.BookMenu.AddDefaultBinding({SDL_SCANCODE_TAB});
    p.BookMenu.AddDefaultBinding(PadControl::Action4);
    p.BookMenuLeft.AddDefaultBinding({SDL_SCANCODE_Q});
    p.BookMenuLeft.AddDefaultBinding(PadControl::LeftBumper);
    p.BookMenuRight.AddDefaultBinding({SDL_SCANCODE_E});
    p.BookMenuRight.AddDefaultBinding(PadControl::RightBumper);
    p.SkipDialog.AddDefaultBinding({SDL_SCANCODE_LCTRL});
    p.SkipDialog.AddDefaultBinding(PadControl::RightTrigger);
    return set;
}

InputAction* PlayerKeybinding::GetKeyBinding(KeyBindingType type) const {
    return GetAction(EnumName(type));
}

} // namespace velmo
