#include "game/scenery/HorizontalMovingObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace velmo {

void HorizontalMovingObject::Awake() {
    cam = Camera::Main();
    width = maxX - minX;
}

void HorizontalMovingObject::Move(float dt) {
    Transform& t = transform();
    // Along its own x axis: a turned prop moves the way it faces.
    const Vec2 o = t.TransformPoint({0, 0});
    Vec2 axis = t.TransformPoint({1, 0}) - o;
    const float len = axis.Length();
    if (len > 0) axis = axis / len;
    t.Translate({axis.x * speed * dt, axis.y * speed * dt, 0});

    float x = boundaryIsGlobal ? t.Position().x : t.localPosition.x;
    if (speed > 0 && x >= maxX)
        x = minX + (x - maxX);
    else if (speed < 0 && x < minX)
        x = maxX + (x - minX);
    else
        return;
    if (boundaryIsGlobal) {
        Vec3 p = t.Position();
        t.SetPosition({x, p.y, p.z});
    } else {
        t.localPosition.x = x;
    }
}

void HorizontalMovingObject::Update() {
    Move(Time::deltaTime);
}

} // namespace velmo
