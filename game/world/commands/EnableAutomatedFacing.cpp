#include "game/world/commands/EnableAutomatedFacing.h"

#include "engine/core/Log.h"

namespace velmo {

std::string EnableAutomatedFacing::GetSummary() const {
    GameObject* go = targetObjectToControl.Get();
    GameObject* face = targetObjetToFace.Get();
    if (!go || (targetType == AutomatedFacingController::TargetType::Object && !face))
        return "Error: no object";
    std::string s = go->name + " To " + EnumName(targetType);
    if (targetType == AutomatedFacingController::TargetType::Object) s += " " + face->name;
    return s;
}

void EnableAutomatedFacing::OnEnter() {
    GameObject* go = targetObjectToControl.Get();
    if (!go) {
        Log::Warning("{}: no object to control", Where());
        Continue();
        return;
    }
    auto* facing = go->GetComponent<AutomatedFacingController>();
    if (!facing) facing = go->AddComponent<AutomatedFacingController>();
    facing->SetEnabled(true);
    if (targetType == AutomatedFacingController::TargetType::Player)
        facing->SetTargetToPlayer();
    else
        facing->SetTargetToObject(targetObjetToFace.Get());
    Continue();
}

} // namespace velmo
