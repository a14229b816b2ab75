#include "game/world/commands/SetNPCPatrolPaused.h"

#include "engine/core/Log.h"
#include "game/world/NPCController.h"

namespace velmo {

std::string SetNPCPatrolPaused::GetSummary() const {
    if (!npc.Get()) return "Error";
    return npc.Get()->name + (paused ? " paused" : " not paused");
}

void SetNPCPatrolPaused::OnEnter() {
    if (NPCController* c = NPCController::Of(npc))
        c->SetPaused(paused);
    else
        Log::Warning("{}: no NPC", Where());
    Continue();
}

} // namespace velmo
