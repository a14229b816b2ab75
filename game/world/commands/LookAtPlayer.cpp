#include "game/world/commands/LookAtPlayer.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/commands/CompanionCommandSupport.h"

namespace velmo {

std::string LookAtPlayer::GetSummary() const {
    return npc.Get() ? npc.Get()->name : "no npc";
}

void LookAtPlayer::OnEnter() {
    GameObject* go = npc.Get();
    GameObject* player = CompanionCommandSupport::Player();
    SpriteRenderer* r = go ? go->GetComponent<SpriteRenderer>() : nullptr;
    if (!r || !player)
        Log::Warning("{}: {}", Where(), !r ? "no NPC sprite to turn" : "there is no player");
    else
        r->flipX = !(player->transform.Position().x > go->transform.Position().x);
    Continue();
}

} // namespace velmo
