#include "game/world/commands/SetCurrentRoom.h"

#include "engine/core/Log.h"
#include "game/world/CharacterNavigator.h"
#include "game/world/NavigatorManager.h"
#include "game/world/commands/CompanionCommandSupport.h"

namespace velmo {

std::string SetCurrentRoom::GetSummary() const {
    const std::string room = CompanionCommandSupport::RoomName(roomRef);
    return room.empty() ? std::string() : "to " + room;
}

void SetCurrentRoom::OnEnter() {
    if (NavigatorManager* m = NavigatorManager::Instance())
        m->SetCurrentRoom(roomRef);
    else
        Log::Warning("{}: there is no navigator manager", Where());
    Continue();
}

} // namespace velmo
