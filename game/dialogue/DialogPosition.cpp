#include "game/dialogue/DialogPosition.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/dialogue/SubDialogPosition.h"

namespace velmo {

Vec3 DialogPosition::Offset(Vec2 o, const SpriteRenderer* sr, bool worldPos) const {
    if (sr && sr->flipX) o.x = -o.x;
    if (!worldPos) return Vec3(o.x, o.y, 0);
    Vec3 p = gameObject()->transform.Position();
    return Vec3(p.x + o.x, p.y + o.y, p.z);
}

Vec3 DialogPosition::GetPosition(const SpriteRenderer* sr, bool worldPos) const {
    return Offset(customPos, sr, worldPos);
}

Vec3 DialogPosition::GetPosition(const Animator* animator, bool worldPos) const {
    std::string clip;
    const SpriteRenderer* sr = nullptr;
    if (animator) {
        clip = animator->CurrentClipName();
        sr = animator->gameObject()->GetComponent<SpriteRenderer>();
    }
    for (SubDialogPosition* s : gameObject()->GetComponents<SubDialogPosition>())
        if (s->ContainAnimation(clip)) return s->GetPosition(sr, worldPos);
    return GetPosition(sr, worldPos);
}

Vec3 DialogPosition::AnchorOf(GameObject& go) {
    if (DialogPosition* d = go.GetComponent<DialogPosition>())
        return d->GetPosition(go.GetComponent<Animator>(), true);
    return go.transform.Position();
}

} // namespace velmo
