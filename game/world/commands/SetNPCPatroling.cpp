#include "game/world/commands/SetNPCPatroling.h"

#include "engine/core/Log.h"
#include "game/world/NPCController.h"

namespace velmo {

std::string SetNPCPatroling::GetSummary() const {
    if (!npc.Get()) return "No NPC Found";
    return npc.Get()->name + " is " + (isPatrolling ? "" : "not ") + "patrolling";
}

void SetNPCPatroling::OnEnter() {
    if (NPCController* c = NPCController::Of(npc))
        c->SetPatrolling(isPatrolling);
    else
        Log::Warning("{}: no NPC", Where());
    Continue();
}

} // namespace velmo
