#include "game/world/commands/SetNPCPatrolPosition.h"

#include "engine/core/Log.h"
#include "game/world/NPCController.h"

namespace velmo {

std::string SetNPCPatrolPosition::GetSummary() const {
    return npc.Get() ? npc.Get()->name : "Error";
}

void SetNPCPatrolPosition::OnEnter() {
    if (NPCController* c = NPCController::Of(npc))
        c->SetPatrollingPosition(patrolingPosition, positionIsRelative);
    else
        Log::Warning("{}: no NPC", Where());
    Continue();
}

} // namespace velmo
