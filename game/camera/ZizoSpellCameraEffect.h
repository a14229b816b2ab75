#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace velmo {

// The spell effect of the main camera: the colour channels split apart, the screen takes a tint and the
// split wobbles, drawn by the post-effect stage through "Hidden/ChromaticAberration". Off (the component
// disabled) until shown. Its tweens run in unscaled time, so a shown effect animates while the game is
// paused; only the stay of a passing effect waits in scaled time.
class ZizoSpellCameraEffect : public Component {
public:
    static constexpr const char* SHADER = "Hidden/ChromaticAberration";
    using Finished = std::function<void()>;

    struct Setting {
        Vec2 redOffset{0, 0};
        Vec2 greenOffset{0, 0};
        Vec2 blueOffset{0, 0};
        float alpha = 1;
        Color tint{1, 1, 1, 0};

        template <class V> void Fields(V& v) {
            v("redOffset", redOffset);
            v("greenOffset", greenOffset);
            v("blueOffset", blueOffset);
            v("alpha", alpha);
            v("tint", tint);
        }
    };

    Setting targetSetting;
    Setting currentSetting;
    float tweenInDuration = 0.5f;
    float delayTweenInDuration = 0;
    float tweenInTintDuration = 0.5f;
    float stayDuration = 1;
    float tweenOutDuration = 0.5f;
    float tweenValue = 0;
    Tween tweener;
    Vec3 shakeVector{0, 0, 0};
    float shakeStrength = 0.3f;
    int shakeVibrato = 10;
    float shakeRandomness = 90;
    std::shared_ptr<Material> material;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("targetSetting", targetSetting);
        v("tweenInDuration", tweenInDuration);
        v("delayTweenInDuration", delayTweenInDuration);
        v("tweenInTintDuration", tweenInTintDuration);
        v("stayDuration", stayDuration);
        v("tweenOutDuration", tweenOutDuration);
        v("shakeStrength", shakeStrength);
        v("shakeVibrato", shakeVibrato);
        v("shakeRandomness", shakeRandomness);
    }

    // Shows the effect (rising from nothing with transition, at full strength at once without); with stay
    // it holds until hidden, otherwise it passes after stayDuration. finished runs at full strength (stay)
    // or when the stay is over. A new show or hide releases the waiter of the one before.
    void ShowEffect(bool transition, bool stay, Finished finished = {});
    // The same without a waiter, for animation events and method calls.
    void ShowEffectNow(bool transition, bool stay) { ShowEffect(transition, stay, {}); }
    // Falls from its current strength to nothing (with transition) or goes off at once.
    void Hide(bool transition);
    void KillTween();
    // A show or hide routine is running.
    bool IsRunning() const { return routine_.IsRunning(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    Routine ShowRoutine(bool transition, bool stay);
    Routine HideRoutine(bool transition);
    // Ends the running request: its routine and tweens stop, its waiter is released.
    void Interrupt();
    void ReleaseWaiter();
    void ApplyStrength();
    void SwitchOff();
    void FirstUse();
    void Feed();

    RoutineHandle routine_;
    Tween tint_;
    Tween wobble_;
    Finished finished_;
    uint64_t request_ = 0;
    bool initialised_ = false;
    int entry_ = 0;
};

} // namespace velmo
