#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"

namespace velmo {

void RegisterGameTypes(TypeRegistry& types) {
    (void)types;
}

} // namespace velmo
