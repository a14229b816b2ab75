#include "game/world/commands/SetPlayerControl.h"

#include "engine/flow/ValueText.h"
#include "game/core/VelmoMainManager.h"

namespace velmo {

std::string SetPlayerControl::GetSummary() const {
    return ValueText::FormatBool(IsControllable);
}

void SetPlayerControl::OnEnter() {
    VelmoMainManager::SetPlayerControl(IsControllable);
    Continue();
}

} // namespace velmo
