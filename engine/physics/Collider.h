#pragma once
#include "engine/core/Component.h"
#include "engine/core/FieldIO.h"
#include "engine/physics/Aabb.h"

#include <cstdint>
#include <string>

namespace velmo {

struct Affine2;
struct ColliderShape;
class PhysicsWorld;
class RigidBody;

// An area that takes part in contacts while it is enabled and its object is active. Each fixed step the
// physics world reports, to every active and enabled component of both objects, OnTriggerEnter/Stay/Exit
// when either collider is a trigger and OnCollisionEnter/Stay/Exit when neither is. Enter comes in the
// first step of an overlap, Stay in each later step, Exit in the first step without it. Disabling,
// deactivating or destroying a collider ends its contacts: the Exit comes in the next step, or at once
// when the collider is destroyed (while it can still be passed as `other`). Two colliders of the same
// object, or attached to the same rigid body, never meet. No body is needed for a contact.
//
// Shapes follow the object's transform in full (offset, scale and rotation through every parent);
// touching edges are not an overlap.
class Collider : public Component {
public:
    Vec2 offset{0, 0};
    bool isTrigger = false;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("offset", offset);
        v("isTrigger", isTrigger);
    }

    const std::string& Tag() const { return gameObject()->tag; }
    bool CompareTag(const std::string& tag) const { return gameObject()->tag == tag; }
    // World bounds from the current transform (not from the last step).
    Aabb Bounds() const;
    // The enabled rigid body on this object or its nearest ancestor that has one; null when static.
    RigidBody* AttachedRigidBody() const;

    // World-space area from this map (the object's local-to-world); leaves `out` empty when it has none.
    virtual void BuildShape(const Affine2& toWorld, ColliderShape& out) const = 0;

    ~Collider() override;

protected:
    // Derived colliders overriding these must call the base: they enter and leave the physics world.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    int32_t proxyIndex_ = -1;
    uint32_t physicsId_ = 0; // changes with every registration; 0 while out of the world
};

} // namespace velmo
