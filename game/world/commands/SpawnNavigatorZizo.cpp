#include "game/world/commands/SpawnNavigatorZizo.h"

namespace velmo {

std::string SpawnNavigatorZizo::GetSummary() const {
    return "at " + CompanionCommandSupport::SpawnSummary(positionType, targetTransform.Get(), customPosition);
}

} // namespace velmo
