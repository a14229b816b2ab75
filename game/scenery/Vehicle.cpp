/*
 * Drives an object along its own direction and mirrors its x position once it passes the bound,
 * picking a new random animation at the start and at each crossing.
 */
#include "game/scenery/Vehicle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <cmath>

namespace velmo {

void Vehicle::Start() {
    anim = gameObject()->GetComponent<Animator>();
    PlayRandom();
}

void Vehicle::PlayRandom() {
    Animator* a = anim.Get();
    if (!a || animName.empty()) return;
    a->Play(animName[static_cast<size_t>(Random::Range(0, static_cast<int>(animName.size())))], 0, 0);
}

void Vehicle::Step(float dt) {
    Transform& t = transform();
    const Vec2 o = t.TransformPoint({0, 0});
    // Subtracting the two points cancels the position and the division takes out the scale; a
    // zero-length axis stays zero, so the vehicle stands still.
    Vec2 axis = t.TransformPoint({1, 0}) - o;
    if (const float len = axis.Length(); len > 0) axis = axis / len;
    t.Translate({axis.x * speed * dt, axis.y * speed * dt, 0});
    Vec3 p = t.Position();
    if (std::fabs(p.x) > std::fabs(boundX)) {
        t.SetPosition({-p.x, p.y, p.z});
        PlayRandom();
    }
}

void Vehicle::Update() {
    Step(Time::deltaTime);
}

} // namespace velmo
