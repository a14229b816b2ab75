#include "game/world/commands/SetFollowerDirection.h"

#include "engine/core/Log.h"
#include "game/world/CharacterFollower.h"
#include "game/world/FollowerManager.h"

namespace velmo {

namespace {
CharacterFollower* Shown() {
    FollowerManager* m = FollowerManager::Instance();
    return m ? m->CurrentFollower() : nullptr;
}
} // namespace

std::string SetFollowerDirection::GetSummary() const {
    return std::string("follower") + (FlipX ? " Flipped X " : "") + (FlipY ? " Flipped Y" : "");
}

void SetFollowerDirection::OnEnter() {
    CharacterFollower* f = Shown();
    SpriteRenderer* r = f ? f->GetSpriteRenderer() : nullptr;
    if (r) {
        r->flipX = FlipX;
        r->flipY = FlipY;
    } else {
        Log::Warning("{}: no follower is shown", Where());
    }
    Continue();
}

} // namespace velmo
