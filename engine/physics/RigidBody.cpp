#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"

namespace velmo {

RigidBody::~RigidBody() {
    if (bodyIndex_ >= 0)
        if (PhysicsWorld* w = PhysicsWorld::Current()) w->RemoveBody(this);
}

void RigidBody::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddBody(this);
}

void RigidBody::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->RemoveBody(this);
}

} // namespace velmo
