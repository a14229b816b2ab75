/*
 * Writes both flip flags outright, so a false flag turns an earlier flip off; without a renderer
 * nothing changes and the block still goes on.
 */
#include "game/scenery/commands/SetObjectDirection.h"

#include "engine/core/GameObject.h"

namespace velmo {

void SetObjectDirection::OnEnter() {
    if (SpriteRenderer* r = sr.Get()) {
        r->flipX = FlipX;
        r->flipY = FlipY;
    }
    Continue();
}

std::string SetObjectDirection::GetSummary() const {
    SpriteRenderer* r = sr.Get();
    if (!r) return "No Sprite Renderer";
    return r->gameObject()->name + (FlipX ? " Flipped X " : "") + (FlipY ? " Flipped Y" : "");
}

} // namespace velmo
