#include "game/camera/SpriteGrayscaleController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace velmo {

void SpriteGrayscaleController::Start() {
    sr = Ref<SpriteRenderer>(gameObject()->GetComponent<SpriteRenderer>());
}

void SpriteGrayscaleController::TweenGrayscale(float to, float duration) {
    tween_.Kill();
    tween_ = Tweens::To(
        this, [this] { return grayscaleValue; }, [this](float v) { grayscaleValue = v; }, to,
        duration > 0 ? duration : 0);
}

void SpriteGrayscaleController::LateUpdate() {
    if (SpriteRenderer* s = sr.Get()) s->GetMaterial().SetFloat(VALUE, grayscaleValue);
}

} // namespace velmo
