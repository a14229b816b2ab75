#include "game/world/commands/SpawnFollower.h"

#include "engine/core/Log.h"
#include "game/world/CharacterFollower.h"
#include "game/world/FollowerManager.h"

namespace velmo {

std::string SpawnFollower::GetSummary() const {
    return std::string(EnumName(type)) + " at " +
           CompanionCommandSupport::SpawnSummary(positionType, targetTransform.Get(), customPosition);
}

void SpawnFollower::OnEnter() {
    FollowerManager* m = FollowerManager::Instance();
    Vec3 at;
    if (!m) {
        Log::Warning("{}: there is no follower manager", Where());
    } else if (!CompanionCommandSupport::SpawnPosition(positionType, targetTransform.Get(), customPosition,
                                                       at)) {
        Log::Warning("{}: no {} to show the follower at", Where(),
                     positionType == CompanionPositionType::PlayerPos ? "player" : "object");
    } else {
        m->ShowFollower(type, parent.Get(), at, positionType == CompanionPositionType::PlayerPos);
    }
    Continue();
}

} // namespace velmo
