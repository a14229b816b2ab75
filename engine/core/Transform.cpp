#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <cmath>
#include <numbers>

namespace velmo {

namespace {
Vec2 ApplyLocal(const Transform& t, Vec2 p) {
    float rad = t.localRotation * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(rad), s = std::sin(rad);
    float x = p.x * t.localScale.x, y = p.y * t.localScale.y;
    return {t.localPosition.x + c * x - s * y, t.localPosition.y + s * x + c * y};
}
Vec2 InverseLocal(const Transform& t, Vec2 p) {
    float rad = t.localRotation * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(rad), s = std::sin(rad);
    float x = p.x - t.localPosition.x, y = p.y - t.localPosition.y;
    float rx = c * x + s * y, ry = -s * x + c * y;
    return {t.localScale.x != 0 ? rx / t.localScale.x : 0, t.localScale.y != 0 ? ry / t.localScale.y : 0};
}
} // namespace

Vec2 Transform::TransformPoint(Vec2 local) const {
    Vec2 p = ApplyLocal(*this, local);
    for (GameObject* a = owner_.Parent(); a; a = a->Parent())
        p = ApplyLocal(a->transform, p);
    return p;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    // Undo the chain from the root down.
    GameObject* chain[64];
    int n = 0;
    for (GameObject* a = &owner_; a && n < 64; a = a->Parent())
        chain[n++] = a;
    Vec2 p = world;
    for (int i = n - 1; i >= 0; --i)
        p = InverseLocal(chain[i]->transform, p);
    return p;
}

Vec3 Transform::Position() const {
    GameObject* parent = owner_.Parent();
    if (!parent) return localPosition;
    Vec3 pp = parent->transform.Position();
    Vec2 xy = parent->transform.TransformPoint(localPosition.xy());
    return {xy.x, xy.y, pp.z + localPosition.z};
}

void Transform::SetPosition(Vec3 world) {
    GameObject* parent = owner_.Parent();
    if (!parent) {
        localPosition = world;
        return;
    }
    Vec2 xy = parent->transform.InverseTransformPoint(world.xy());
    localPosition = {xy.x, xy.y, world.z - parent->transform.Position().z};
}

float Transform::Rotation() const {
    float r = localRotation;
    for (GameObject* a = owner_.Parent(); a; a = a->Parent())
        r += a->transform.localRotation;
    return r;
}

void Transform::SetRotation(float worldDegrees) {
    GameObject* parent = owner_.Parent();
    localRotation = parent ? worldDegrees - parent->transform.Rotation() : worldDegrees;
}

Vec3 Transform::LossyScale() const {
    Vec3 s = localScale;
    for (GameObject* a = owner_.Parent(); a; a = a->Parent())
        s = {s.x * a->transform.localScale.x, s.y * a->transform.localScale.y,
             s.z * a->transform.localScale.z};
    return s;
}

} // namespace velmo
