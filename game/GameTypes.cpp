#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/controls/InputManager.h"

namespace velmo {

void RegisterGameTypes(TypeRegistry& types) {
    types.Register<InputManager>("InputManager");
}

} // namespace velmo
