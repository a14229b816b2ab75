#pragma once
#include "engine/core/Vec3.h"

namespace velmo {

class GameObject;

// Local position, rotation about z (degrees) and scale of a game object; world values compose the parents'.
// Not an Object: refer to the GameObject instead.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition{0, 0, 0};
    float localRotation = 0; // degrees, counter-clockwise
    Vec3 localScale{1, 1, 1};

    GameObject& gameObject() const { return owner_; }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    // Product of the scales up the chain (exact without rotation, like any lossy scale).
    Vec3 LossyScale() const;

    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    void Translate(Vec3 delta) { SetPosition(Position() + delta); }

private:
    GameObject& owner_;
};

} // namespace velmo
