#include "game/core/PlayerSprites.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace velmo {

bool PlayerSprites::FacingLeft(GameObject& player) {
    SpriteRenderer* sr = player.GetComponentInChildren<SpriteRenderer>();
    return sr && sr->flipX;
}

void PlayerSprites::SetFacingLeft(GameObject& player, bool left) {
    for (SpriteRenderer* sr : player.GetComponentsInChildren<SpriteRenderer>(true))
        sr->flipX = left;
}

void PlayerSprites::SetVisible(GameObject& player, bool visible) {
    for (SpriteRenderer* sr : player.GetComponentsInChildren<SpriteRenderer>(true))
        sr->SetEnabled(visible);
}

} // namespace velmo
