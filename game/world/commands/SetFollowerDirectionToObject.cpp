#include "game/world/commands/SetFollowerDirectionToObject.h"

#include "engine/core/Log.h"
#include "game/world/CharacterFollower.h"
#include "game/world/FollowerManager.h"

namespace velmo {

namespace {
CharacterFollower* Shown() {
    FollowerManager* m = FollowerManager::Instance();
    return m ? m->CurrentFollower() : nullptr;
}
} // namespace

std::string SetFollowerDirectionToObject::GetSummary() const {
    return CompanionCommandSupport::FacingSummary("Follower", targetType, objectTransform.Get());
}

void SetFollowerDirectionToObject::OnEnter() {
    CharacterFollower* f = Shown();
    float x = 0;
    if (!f)
        Log::Warning("{}: no follower is shown", Where());
    else if (!CompanionCommandSupport::FacingTargetX(targetType, objectTransform.Get(), x))
        Log::Warning("{}: nothing to turn the follower to", Where());
    else
        f->UpdateDirection(x < f->transform().Position().x);
    Continue();
}

} // namespace velmo
