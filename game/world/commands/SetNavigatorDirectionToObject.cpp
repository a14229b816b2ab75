#include "game/world/commands/SetNavigatorDirectionToObject.h"

#include "engine/core/Log.h"
#include "game/world/CharacterNavigator.h"
#include "game/world/NavigatorManager.h"

namespace velmo {

namespace {
CharacterNavigator* Shown() {
    NavigatorManager* m = NavigatorManager::Instance();
    return m ? m->CurrentNavigator() : nullptr;
}
} // namespace

std::string SetNavigatorDirectionToObject::GetSummary() const {
    return CompanionCommandSupport::FacingSummary("Navigator", targetType, objectTransform.Get());
}

void SetNavigatorDirectionToObject::OnEnter() {
    CharacterNavigator* n = Shown();
    float x = 0;
    if (!n)
        Log::Warning("{}: no navigator is shown", Where());
    else if (!CompanionCommandSupport::FacingTargetX(targetType, objectTransform.Get(), x))
        Log::Warning("{}: nothing to turn the navigator to", Where());
    else
        n->UpdateDirection(!(x < n->transform().Position().x));
    Continue();
}

} // namespace velmo
