#include "game/world/commands/SetFollowerPaused.h"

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

void SetFollowerPaused::OnEnter() {
    if (CharacterFollower* f = Shown())
        f->SetPause(paused);
    else
        Log::Warning("{}: no follower is shown", Where());
    Continue();
}

} // namespace velmo
