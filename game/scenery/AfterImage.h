#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/render/SpriteRenderer.h"

#include <functional>

namespace velmo {

// One fading copy of a sprite: it grows to scaletarget and rises by offsetY while it fades out, then
// hands itself back through onComplete.
class AfterImage : public Component {
public:
    Ref<SpriteRenderer> sprite;
    Ref<SpriteRenderer> targetSprite;
    std::function<void(AfterImage&)> onComplete;
    float scaletarget = 1.5f;
    float duration = 0.5f;
    float offsetY = 20;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("scaletarget", scaletarget);
        v("duration", duration);
        v("offsetY", offsetY);
    }
    // Shown at the position with the target's picture and mirror, then grows, rises and fades.
    void Spawn(Vec3 position, SpriteRenderer* target);
    // The alpha for the current x scale: 1 at scale 1, 0 at scaletarget.
    float AlphaForScale(float scaleX) const;

protected:
    void Awake() override;
    // After the tweens of the frame, so the alpha matches the scale drawn.
    void LateUpdate() override;
};

} // namespace velmo
