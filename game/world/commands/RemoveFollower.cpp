#include "game/world/commands/RemoveFollower.h"

#include "engine/core/Log.h"
#include "game/world/CharacterFollower.h"
#include "game/world/FollowerManager.h"

namespace velmo {

void RemoveFollower::OnEnter() {
    if (FollowerManager* m = FollowerManager::Instance())
        m->RemoveFollower(setCurrentFollowerNull);
    else
        Log::Warning("{}: there is no follower manager", Where());
    Continue();
}

} // namespace velmo
