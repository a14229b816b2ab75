#pragma once
#include "engine/core/Component.h"
#include "engine/core/FieldIO.h"

#include <cstdint>

namespace velmo {

// A body that the physics world moves by its velocity each fixed step (position += velocity x dt, in world
// units). There is no gravity and no solver, so a kinematic and a non-kinematic body move alike; the flag
// is kept for the game's own rules. Colliders on this object and on children without a body of their own
// are attached to it: they move with it and never meet each other. A body that is not simulated neither
// moves nor lets its attached colliders take part in contacts.
class RigidBody : public Component {
public:
    Vec2 velocity{0, 0};
    bool isKinematic = false;
    bool simulated = true;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("velocity", velocity);
        v("isKinematic", isKinematic);
        v("simulated", simulated);
    }

    ~RigidBody() override;

protected:
    // Derived bodies overriding these must call the base: they enter and leave the physics world.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    int32_t bodyIndex_ = -1;
};

} // namespace velmo
