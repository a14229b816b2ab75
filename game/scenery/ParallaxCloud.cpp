#include "game/scenery/ParallaxCloud.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <cmath>

namespace velmo {

void ParallaxCloud::Start() {
    if (boundX == 0) boundX = DEFAULT_BOUND_X;
    cam = Engine::Get().Scenes().Find("Main Camera");
}

void ParallaxCloud::Step(float dt) {
    Transform& t = transform();
    const Vec2 o = t.TransformPoint({0, 0});
    Vec2 axis = t.TransformPoint({1, 0}) - o;
    if (const float len = axis.Length(); len > 0) axis = axis / len;
    t.Translate({axis.x * speed * dt, axis.y * speed * dt, 0});
    GameObject* c = cam.Get();
    if (!c) return;
    const float cx = c->transform.Position().x;
    Vec3 p = t.Position();
    if (p.x > cx + boundX)
        p.x = cx - boundX;
    else if (p.x < cx - boundX)
        p.x = cx + boundX;
    else
        return;
    t.SetPosition(p);
}

void ParallaxCloud::checkBound() {
    Vec3 p = transform().Position();
    if (std::fabs(p.x) > boundX) transform().SetPosition({-p.x, p.y, p.z});
}

void ParallaxCloud::Update() {
    Step(Time::deltaTime);
}

} // namespace velmo
