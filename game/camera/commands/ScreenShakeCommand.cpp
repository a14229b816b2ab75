#include "game/camera/commands/ScreenShakeCommand.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/flow/Flowchart.h"
#include "game/camera/VelmoMainCamera.h"
#include "game/camera/commands/CameraCommandHelpers.h"

namespace velmo {

namespace {

void Displace(GameObject* cam, Vec3 origin, Vec2 magnitude) {
    const float r1 = Random::Range(-1.0f, 1.0f);
    const float r2 = Random::Range(-1.0f, 1.0f);
    cam->transform.SetPosition({origin.x + r1 * magnitude.x * ScreenShakeCommand::UNITS_PER_MAGNITUDE,
                                origin.y + r2 * magnitude.y * ScreenShakeCommand::UNITS_PER_MAGNITUDE,
                                origin.z});
}

} // namespace

void ScreenShakeCommand::OnEnter() {
    VelmoMainCamera* cam = CameraCommandHelpers::Camera(*this);
    Flowchart* owner = GetFlowchart();
    if (cam && owner) {
        Cam = Ref<GameObject>(cam->gameObject());
        originalPos = cam->Position();
        owner->StartRoutine(Shake(Cam, originalPos));
    }
    Continue();
}

Routine ScreenShakeCommand::Shake(Ref<GameObject> cam, Vec3 origin) {
    const Vec2 full{xMagnitude, yMagnitude};
    if (fadeInDur > 0) {
        for (float t = 0; t < fadeInDur; t += Time::deltaTime) {
            const float k = EaseValue(ResolveEase(fadeInEaseType), t / fadeInDur);
            if (GameObject* c = cam.Get()) Displace(c, origin, full * k);
            co_await NextFrame();
        }
    } else {
        co_await NextFrame();
    }
    for (float t = 0; t < Duration; t += Time::deltaTime) {
        if (GameObject* c = cam.Get()) Displace(c, origin, full);
        co_await NextFrame();
    }
    for (float t = 0; t < fadeOutDur; t += Time::deltaTime) {
        const float k = EaseValue(ResolveEase(fadeOutEaseType), t / fadeOutDur);
        if (GameObject* c = cam.Get()) Displace(c, origin, full * (1 - k));
        co_await NextFrame();
    }
    if (GameObject* c = cam.Get()) c->transform.SetPosition(origin);
}

} // namespace velmo
