#include "game/camera/ShaderLerp.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace velmo {

void ShaderLerp::Awake() {
    targetRenderer = Ref<SpriteRenderer>(gameObject()->GetComponent<SpriteRenderer>());
}

void ShaderLerp::DoLerp(float target, float dur) {
    // Two lerps at once would fight over the value and the first one's end would stop the second.
    lerp_.Kill();
    doLerp = true;
    lerp_ = Tweens::To(
                this, [this] { return desintegrateVal; }, [this](float v) { desintegrateVal = v; }, target,
                dur > 0 ? dur : 0)
                .OnComplete(
                    [this] {
                        Feed(); // the end value too, before the lerp stops feeding
                        doLerp = false;
                    },
                    this);
}

// After the tweens, so the material shows this frame's value.
void ShaderLerp::LateUpdate() {
    if (doLerp) Feed();
}

void ShaderLerp::Feed() {
    if (variable.empty()) return;
    if (SpriteRenderer* sr = targetRenderer.Get()) sr->GetMaterial().SetFloat(variable, desintegrateVal);
}

} // namespace velmo
