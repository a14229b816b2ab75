#include "engine/physics/Collider.h"

#include "engine/physics/Affine2.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace velmo {

Collider::~Collider() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Forget(this);
}

Aabb Collider::Bounds() const {
    ColliderShape shape;
    BuildShape(Affine2::Of(*gameObject()), shape);
    return shape.bounds;
}

RigidBody* Collider::AttachedRigidBody() const {
    if (PhysicsWorld* w = PhysicsWorld::Current()) return w->BodyOf(*gameObject());
    return nullptr;
}

void Collider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddCollider(this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->RemoveCollider(this, true);
}

void Collider::OnDestroy() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->DeliverExitsOf(this);
}

} // namespace velmo
