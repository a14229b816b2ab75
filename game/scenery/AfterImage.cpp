#include "game/scenery/AfterImage.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace velmo {

void AfterImage::Awake() {
    if (!sprite) sprite = gameObject()->GetComponent<SpriteRenderer>();
}

float AfterImage::AlphaForScale(float scaleX) const {
    // A copy that is not meant to grow fades by nothing rather than dividing by zero.
    if (scaletarget == 1) return 1;
    return std::clamp((scaletarget - scaleX) / (scaletarget - 1), 0.0f, 1.0f);
}

void AfterImage::Spawn(Vec3 position, SpriteRenderer* target) {
    GameObject* go = gameObject();
    go->SetActive(true);
    targetSprite = target;
    Transform& t = transform();
    t.SetPosition(position);
    t.localScale = {1, 1, 1};
    if (SpriteRenderer* s = sprite.Get()) {
        s->SetAlpha(1);
        if (target) {
            s->flipX = target->flipX;
            s->sprite = target->sprite;
        }
    }
    Tweens::Kill(go);
    Tweens::MoveY(go, position.y + offsetY, duration);
    Tweens::Scale(go, scaletarget, duration)
        .OnComplete(
            [this, go] {
                go->SetActive(false);
                if (onComplete) onComplete(*this);
            },
            this);
}

void AfterImage::LateUpdate() {
    SpriteRenderer* s = sprite.Get();
    if (!s) return;
    if (SpriteRenderer* t = targetSprite.Get()) s->flipX = t->flipX;
    s->SetAlpha(AlphaForScale(transform().localScale.x));
}

} // namespace velmo
