#include "game/world/commands/DisableAutomatedFacing.h"

#include "engine/core/Log.h"
#include "game/world/AutomatedFacingController.h"

namespace velmo {

void DisableAutomatedFacing::OnEnter() {
    GameObject* go = targetObjectToControl.Get();
    if (!go) {
        Log::Warning("{}: no object to control", Where());
        Continue();
        return;
    }
    auto* facing = go->GetComponent<AutomatedFacingController>();
    if (!facing) facing = go->AddComponent<AutomatedFacingController>();
    facing->SetEnabled(false);
    Continue();
}

} // namespace velmo
