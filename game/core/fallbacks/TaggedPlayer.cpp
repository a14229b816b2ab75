#include "game/core/fallbacks/TaggedPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/core/PlayerSprites.h"

namespace velmo {

namespace {
GameObject* Tagged() {
    Engine* e = Engine::TryGet();
    return e ? e->Scenes().FindWithTag("Player") : nullptr;
}
} // namespace

GameObject* TaggedPlayer::Object() {
    return Tagged();
}

bool TaggedPlayer::FacingLeft() const {
    GameObject* p = Tagged();
    return p && PlayerSprites::FacingLeft(*p);
}

void TaggedPlayer::SetFacingLeft(bool left) {
    if (GameObject* p = Tagged()) PlayerSprites::SetFacingLeft(*p, left);
}

void TaggedPlayer::SetVisible(bool visible) {
    if (GameObject* p = Tagged()) PlayerSprites::SetVisible(*p, visible);
}

void TaggedPlayer::PlaceAt(Vec3 position, bool facingLeft) {
    if (GameObject* p = Tagged()) {
        p->transform.SetPosition(position);
        PlayerSprites::SetFacingLeft(*p, facingLeft);
    }
}

} // namespace velmo
