#include "game/world/commands/SetNPCPatrolPosition.h"

#include "engine/core/Log.h"
#include "game/world/NPCController.h"

namespace velmo {

namespace {
NPCController* NpcOf(const Ref<GameObject>& npc) {
    GameObject* go = npc.Get();
    return go ? go->GetComponent<NPCController>() : nullptr;
}
} // namespace

std::string SetNPCPatrolPosition::GetSummary() const {
    return npc.Get() ? npc.Get()->name : "Error";
}

void SetNPCPatrolPosition::OnEnter() {
    if (NPCController* c = NpcOf(npc))
        c->SetPatrollingPosition(patrolingPosition, positionIsRelative);
    else
        Log::Warning("{}: no NPC", Where());
    Continue();
}

} // namespace velmo
