#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/flow/Command.h"
#include "engine/tween/Ease.h"

#include <string>

namespace velmo {

// Shakes the screen: the main camera jumps about its starting place, each frame anew, with magnitudes that
// fade in, hold and fade out; then it is put back exactly. The block goes on at once. The shake lives on the
// flowchart's object: a scene change ends it where it is (the new room re-centres the camera).
class ScreenShakeCommand : public Command {
public:
    // A magnitude of 1 moves the camera by up to this many units.
    static constexpr float UNITS_PER_MAGNITUDE = 0.1f;

    float xMagnitude = 0;
    float yMagnitude = 0;
    float fadeInDur = 0;
    float Duration = 0;
    float fadeOutDur = 0;
    Ease fadeInEaseType = Ease::Linear;
    Ease fadeOutEaseType = Ease::Linear;
    Ref<GameObject> Cam;
    Vec3 originalPos{0, 0, 0};

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("xMagnitude", xMagnitude);
        v("yMagnitude", yMagnitude);
        v("fadeInDur", fadeInDur);
        v("Duration", Duration);
        v("fadeOutDur", fadeOutDur);
        v("fadeInEaseType", fadeInEaseType);
        v("fadeOutEaseType", fadeOutEaseType);
    }
    std::string GetSummary() const override { return "Shake"; }

protected:
    void OnEnter() override;

private:
    Routine Shake(Ref<GameObject> cam, Vec3 origin);
};

} // namespace velmo
