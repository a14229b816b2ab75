#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/audio/GameAudioTypes.h"
#include "game/controls/InputManager.h"
#include "game/core/MapNodeCanvas.h"
#include "game/core/TimeManager.h"
#include "game/core/VelmoMainManager.h"

namespace velmo {

void RegisterGameTypes(TypeRegistry& types) {
    types.Register<InputManager>("InputManager");
    types.Register<MapNodeCanvas>("MapNodeCanvas");
    types.Register<TimeManager>("TimeManager");
    types.Register<VelmoMainManager>("VelmoMainManager");
    RegisterGameAudioTypes(types);
}

} // namespace velmo
