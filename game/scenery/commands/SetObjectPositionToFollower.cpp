/*
 * Copies the current follower's world position, and its horizontal flip where both have a sprite
 * renderer, to the target object. This happens once, on entry, so the object does not track the
 * follower afterwards.
 */
#include "game/scenery/commands/SetObjectPositionToFollower.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/CharacterFollower.h"
#include "game/world/FollowerManager.h"

namespace velmo {

void SetObjectPositionToFollower::OnEnter() {
    FollowerManager* m = FollowerManager::Instance();
    CharacterFollower* f = m ? m->CurrentFollower() : nullptr;
    GameObject* o = targetObject.Get();
    if (o && !f) Log::Warning("{}: no follower to stand in for; '{}' stays where it is", Where(), o->name);
    if (o && f) {
        o->transform.SetPosition(f->transform().Position());
        // The position is already set here, so an object or follower without a renderer still
        // moves and just keeps its facing.
        if (auto* sr = o->GetComponent<SpriteRenderer>())
            if (SpriteRenderer* fs = f->GetSpriteRenderer()) sr->flipX = fs->flipX;
    }
    Continue();
}

std::string SetObjectPositionToFollower::GetSummary() const {
    GameObject* o = targetObject.Get();
    return o ? o->name + " move to follower" : "";
}

} // namespace velmo
