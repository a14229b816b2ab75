#include "game/world/commands/SpawnNavigator.h"

#include "engine/core/Log.h"
#include "game/world/CharacterNavigator.h"
#include "game/world/NavigatorManager.h"

namespace velmo {

std::string SpawnNavigator::GetSummary() const {
    return std::string(EnumName(type)) + " at " +
           CompanionCommandSupport::SpawnSummary(positionType, targetTransform.Get(), customPosition);
}

void SpawnNavigator::OnEnter() {
    NavigatorManager* m = NavigatorManager::Instance();
    Vec3 at;
    if (!m) {
        Log::Warning("{}: there is no navigator manager", Where());
    } else if (!CompanionCommandSupport::SpawnPosition(positionType, targetTransform.Get(), customPosition,
                                                       at)) {
        Log::Warning("{}: no {} to show the navigator at", Where(),
                     positionType == CompanionPositionType::PlayerPos ? "player" : "object");
    } else {
        m->ShowNavigator(ShownType(), parent.Get(), at, AddsDefaultOffset());
    }
    Continue();
}

} // namespace velmo
