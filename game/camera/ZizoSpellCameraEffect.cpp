/*
 * Drives a screen effect by scaling a target setting with one strength value, tweenValue, and
 * copying the result into material uniforms. A show or hide request first cancels the one before,
 * then runs as a routine whose tweens write the strength through ApplyStrength and Feed. Enabling
 * the component registers the material with the post-effect stage and disabling it takes the
 * material out, so SwitchOff ends both the drawing and the per-frame feeding.
 */
#include "game/camera/ZizoSpellCameraEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PostEffectStage.h"
#include "engine/tween/Tweens.h"

namespace velmo {

// Runs its body once, from whichever comes first, OnEnable or ShowEffect. The tint's colour and
// the overall alpha are copied from the target only here; ApplyStrength later changes just the
// offsets and the tint's alpha.
void ZizoSpellCameraEffect::FirstUse() {
    if (initialised_) return;
    initialised_ = true;
    material = std::make_shared<Material>();
    material->shader = SHADER;
    currentSetting.tint = targetSetting.tint.WithAlpha(0);
    currentSetting.alpha = targetSetting.alpha;
    Feed();
}

void ZizoSpellCameraEffect::OnEnable() {
    FirstUse();
    if (PostEffectStage* stage = PostEffectStage::Get())
        entry_ = stage->Add(gameObject()->GetComponent<Camera>(), material);
}

void ZizoSpellCameraEffect::OnDisable() {
    // An entry of 0 means nothing is registered, so a disable without a successful Add removes
    // nothing.
    if (PostEffectStage* stage = PostEffectStage::Get(); stage && entry_) stage->Remove(entry_);
    entry_ = 0;
}

void ZizoSpellCameraEffect::OnDestroy() {
    // A block waiting on a show must not wait on an effect that is gone.
    ReleaseWaiter();
}

void ZizoSpellCameraEffect::LateUpdate() {
    Feed();
}

void ZizoSpellCameraEffect::Feed() {
    // Hide can reach this through SwitchOff before the first show has made the material.
    if (!material) return;
    auto vec = [](Vec2 v) { return std::array<float, 4>{v.x, v.y, 0, 0}; };
    material->SetVector("u_redOffset", vec(currentSetting.redOffset));
    material->SetVector("u_greenOffset", vec(currentSetting.greenOffset));
    material->SetVector("u_blueOffset", vec(currentSetting.blueOffset));
    material->SetFloat("u_alpha", currentSetting.alpha);
    material->SetColor("u_tint", currentSetting.tint);
}

// Scales linearly from the target, never from the current values, so repeated calls do not
// accumulate: a red offset of 0.02 at strength 0.5 gives 0.01 however often this runs.
void ZizoSpellCameraEffect::ApplyStrength() {
    currentSetting.redOffset = targetSetting.redOffset * tweenValue;
    currentSetting.greenOffset = targetSetting.greenOffset * tweenValue;
    currentSetting.blueOffset = targetSetting.blueOffset * tweenValue;
    currentSetting.tint.a = targetSetting.tint.a * tweenValue;
    Feed();
}

void ZizoSpellCameraEffect::ReleaseWaiter() {
    // The member is emptied before the call, so the callback runs once and may itself start a show
    // that stores a new waiter.
    if (Finished f = std::exchange(finished_, {})) f();
}

void ZizoSpellCameraEffect::Interrupt() {
    // A new number tells a show routine that is still inside its waiter's callback that it has
    // been replaced.
    ++request_;
    StopRoutine(routine_);
    routine_ = {};
    KillTween();
    // The tint rise and the wobble belong to the request they came with: left running they would
    // fight the next one.
    tint_.Kill();
    wobble_.Kill();
    ReleaseWaiter();
}

void ZizoSpellCameraEffect::KillTween() {
    tweener.Kill();
}

void ZizoSpellCameraEffect::SwitchOff() {
    // The strength is zeroed before disabling, so the next enable does not draw leftovers of this
    // run.
    tweenValue = 0;
    ApplyStrength();
    SetEnabled(false);
}

void ZizoSpellCameraEffect::ShowEffect(bool transition, bool stay, Finished finished) {
    FirstUse();
    SetEnabled(true);
    // The old waiter must be released before the new one is stored, or Interrupt would fire the
    // new callback at once.
    Interrupt();
    finished_ = std::move(finished);
    routine_ = StartRoutine(ShowRoutine(transition, stay));
}

void ZizoSpellCameraEffect::Hide(bool transition) {
    Interrupt();
    routine_ = StartRoutine(HideRoutine(transition));
}

Routine ZizoSpellCameraEffect::ShowRoutine(bool transition, bool stay) {
    const uint64_t request = request_;
    KillTween();
    if (transition) {
        tweenValue = 0;
        ApplyStrength();
        tint_ = Tweens::To(
                    this, [this] { return currentSetting.tint.a; },
                    [this](float a) {
                        currentSetting.tint.a = a;
                        Feed();
                    },
                    targetSetting.tint.a, tweenInTintDuration)
                    .SetDelay(delayTweenInDuration)
                    .SetEase(Ease::InQuad)
                    .SetUnscaled();
        // The rise is quadratic: with the default 0.5 seconds, the strength is 0.25 after 0.25
        // seconds.
        tweener = Tweens::To(
                      this, [this] { return tweenValue; },
                      [this](float v) {
                          tweenValue = v;
                          ApplyStrength();
                      },
                      1.0f, tweenInDuration)
                      .SetEase(Ease::InQuad)
                      .SetUnscaled();
        co_await WaitForTween(tweener);
        // The shake starts from 1 because its x becomes the strength, which therefore wobbles
        // around full.
        shakeVector = {1, 1, 1};
        ShakeSettings shake;
        shake.strength = {shakeStrength, shakeStrength, 0};
        shake.vibrato = shakeVibrato;
        shake.randomness = shakeRandomness;
        shake.fadeOut = true;
        wobble_ = Tweens::Shake(
                      this, [this] { return shakeVector; }, [this](Vec3 v) { shakeVector = v; }, stayDuration,
                      shake)
                      .OnUpdate(
                          [this] {
                              tweenValue = shakeVector.x;
                              ApplyStrength();
                          },
                          this)
                      .SetUnscaled();
    } else {
        tweenValue = 1;
        ApplyStrength();
    }
    if (stay) {
        ReleaseWaiter();
        co_return;
    }
    co_await Seconds(stayDuration);
    ReleaseWaiter();
    // The released block may already have asked for the next show or hide.
    if (request != request_) co_return;
    // The wobble also writes tweenValue and would fight the fall.
    wobble_.Kill();
    tweener = Tweens::To(
                  this, [this] { return tweenValue; },
                  [this](float v) {
                      tweenValue = v;
                      ApplyStrength();
                  },
                  0.0f, tweenOutDuration)
                  .SetEase(Ease::OutQuad)
                  .SetUnscaled();
    co_await WaitForTween(tweener);
    SwitchOff();
}

Routine ZizoSpellCameraEffect::HideRoutine(bool transition) {
    KillTween();
    if (transition && tweenValue > 0) {
        // From the strength it has now: a half-risen effect never flashes to full before it falls.
        tweener = Tweens::To(
                      this, [this] { return tweenValue; },
                      [this](float v) {
                          tweenValue = v;
                          ApplyStrength();
                      },
                      0.0f, tweenInDuration)
                      .SetEase(Ease::InQuad)
                      .SetUnscaled();
        co_await WaitForTween(tweener);
    }
    SwitchOff();
}

} // namespace velmo
