/*
 * Compares the world x of a target and of a sprite once, on entry, and flips the sprite to match;
 * later movement of either does not turn it again.
 */
#include "game/scenery/commands/SetObjectDirectionToObject.h"

#include "game/core/GameContext.h"
#include "game/core/services/PlayerService.h"

namespace velmo {

void SetObjectDirectionToObject::OnEnter() {
    GameObject* target = targetObject.Get();
    if (targetObjectType == TargetObjectType::Player)
        if (auto* player = Service<PlayerService>(CommandCaller(*this))) target = player->Object();
    // The test is strict: a target at x 2 and a sprite at x 5 set flipX, while equal x values
    // clear it.
    if (SpriteRenderer* r = sr.Get(); r && target)
        r->flipX = target->transform.Position().x < r->transform().Position().x;
    Continue();
}

std::string SetObjectDirectionToObject::GetSummary() const {
    SpriteRenderer* r = sr.Get();
    GameObject* t = targetObject.Get();
    if (!r || (targetObjectType == TargetObjectType::Object && !t)) return "Error :";
    return r->gameObject()->name + " to " +
           (targetObjectType == TargetObjectType::Player ? "Player" : t->name);
}

} // namespace velmo
