#include "game/world/commands/SetNPCOrrindiveFlowerVisibility.h"

#include "engine/core/Log.h"
#include "game/core/GameContext.h"
#include "game/core/services/AudioService.h"
#include "game/world/NPCController.h"

namespace velmo {

std::string SetNPCOrrindiveFlowerVisibility::GetSummary() const {
    if (!npc.Get()) return "No NPC Found";
    return npc.Get()->name + " " + (visible ? "True" : "False");
}

void SetNPCOrrindiveFlowerVisibility::OnEnter() {
    if (NPCController* c = NPCController::Of(npc)) {
        c->orrindiveFlower.SetVisibility(visible);
        if (visible && playVisibleSfx)
            if (auto* audio = Service<AudioService>(CommandCaller(*this))) audio->PlayOneShot(VISIBLE_SFX);
    } else {
        Log::Warning("{}: no NPC", Where());
    }
    Continue();
}

} // namespace velmo
