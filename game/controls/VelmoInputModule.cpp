#include "game/controls/VelmoInputModule.h"

#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "game/controls/InputManager.h"

#include <algorithm>

namespace velmo {

float VelmoInputModule::HorizontalAxis() const {
    InputSystem* input = InputSystem::Current();
    if (!input) return 0.0f;
    const RawInput& raw = input->Raw();
    const float dpad = (raw.ButtonHeld(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) ? 1.0f : 0.0f) -
                       (raw.ButtonHeld(SDL_CONTROLLER_BUTTON_DPAD_LEFT) ? 1.0f : 0.0f);
    return std::clamp(raw.Axis(SDL_CONTROLLER_AXIS_LEFTX) + dpad, -1.0f, 1.0f);
}

bool VelmoInputModule::ShouldActivateModule() {
    if (!BaseInputModule::ShouldActivateModule()) return false;
    const BaseInput& in = Input();
    InputManager* im = InputManager::Instance();
    const bool axes = im && (im->HorizontalAxis() != 0 || im->VerticalAxis() != 0);
    const Vec2 m = mousePosition_ - lastMousePosition_;
    return forceModuleActive || in.GetButtonDown(submitButton) || in.GetButtonDown(cancelButton) || axes ||
           (m.x * m.x + m.y * m.y > 0) || in.GetMouseButtonDown(0) || !in.Touches().empty();
}

Vec2 VelmoInputModule::GetRawMoveVector() {
    InputManager* im = InputManager::Instance();
    if (!im) return {};
    const float threshold = im->buttonDirectionStateThreshold;
    auto sign = [threshold](float v) { return v > threshold ? 1.0f : (v < -threshold ? -1.0f : 0.0f); };
    return {sign(im->HorizontalAxis()), sign(im->VerticalAxis())};
}

void VelmoInputModule::Process() {
    EventSystem* es = GetEventSystem();
    const bool selection =
        Input().HasFocus() && es && es->sendNavigationEvents && es->CurrentSelectedGameObject();
    const bool submit = selection && Input().GetButtonDown(submitButton);
    const bool cancel = selection && Input().GetButtonDown(cancelButton);
    StandaloneInputModule::Process();
    // The UI had the press; the game must not act on it too.
    if (InputManager* im = InputManager::Instance()) {
        if (submit) im->UseConfirmPress();
        if (cancel) im->UseCancelPress();
    }
}

} // namespace velmo
