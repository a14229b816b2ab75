/*
 * Moves an object by small random pushes around a centre and turns it back on each axis where it
 * has strayed too far. Start fixes the centre, Step renews it while following an object, and the
 * speed carries over between steps.
 */
#include "game/scenery/VFX_Butterfly_controller.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace velmo {

void VFX_Butterfly_controller::Start() {
    GameObject* f = followObject.Get();
    centerPosition = isPrimary || !f ? transform().Position() : f->transform.Position();
    startingPosition = transform().Position();
    speed = {0, 0, 0};
    sr = gameObject()->GetComponent<SpriteRenderer>();
    gameIsRunning = true;
}

void VFX_Butterfly_controller::Step(float dt) {
    // With targetFPS 60, a 1/60 s step gives 1, while 0.1 s gives 6 and is cut to 3.
    const float T = std::clamp(dt * targetFPS, 0.0f, MAX_FRAMES_PER_STEP);
    if (!isPrimary)
        if (GameObject* f = followObject.Get()) centerPosition = f->transform.Position();
    const Vec3 pos = transform().Position();
    Vec3 d = centerPosition - pos;
    const float L = accelerationLimit * 1.4f;
    // Shortens the pull but keeps its direction: at accelerationLimit 0.1, an offset 2 long
    // becomes 0.14.
    if (const float len = d.Length(); len > L && len > 0) d = d * (L / len);
    const float a = std::fabs(accelerationLimit);
    Vec3 acc{0, 0, 0};
    acc.x = std::fabs(pos.x - centerPosition.x) > xLimit ? d.x : Random::Range(-a, a);
    acc.y = std::fabs(pos.y - centerPosition.y) > yLimit ? d.y : Random::Range(-a, a);
    speed += acc * (T * T);
    if (const float s = speed.Length(); s > speedLimit && s > 0) speed = speed * (speedLimit / s);
    speed = speed * T;
    transform().SetPosition(pos + speed * T);
    if (SpriteRenderer* r = sr.Get()) r->flipX = speed.x > 0;
}

void VFX_Butterfly_controller::Update() {
    Step(Time::deltaTime);
}

} // namespace velmo
