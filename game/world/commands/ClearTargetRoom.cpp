#include "game/world/commands/ClearTargetRoom.h"

#include "engine/core/Log.h"
#include "game/world/CharacterNavigator.h"
#include "game/world/NavigatorManager.h"

namespace velmo {

void ClearTargetRoom::OnEnter() {
    if (NavigatorManager* m = NavigatorManager::Instance())
        m->SetTargetRoom(RoomReference{}, "");
    else
        Log::Warning("{}: there is no navigator manager", Where());
    Continue();
}

} // namespace velmo
