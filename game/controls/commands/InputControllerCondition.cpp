#include "game/controls/commands/InputControllerCondition.h"

#include "game/controls/InputManager.h"

namespace velmo {

bool InputControllerCondition::EvaluateCondition() {
    InputManager* input = InputManager::Instance();
    VelmoMainManager::Platform last =
        input ? input->GetLastInputPlatform() : VelmoMainManager::GetCurrentPlatform();
    return last == inputControllerType;
}

} // namespace velmo
