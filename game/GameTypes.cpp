#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/TimeManager.h"

namespace velmo {

void RegisterGameTypes(TypeRegistry& types) {
    types.Register<TimeManager>("TimeManager");
}

} // namespace velmo
