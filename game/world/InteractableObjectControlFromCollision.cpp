#include "game/world/InteractableObjectControlFromCollision.h"

#include "engine/physics/Collider.h"
#include "game/world/InteractableObject.h"

namespace velmo {

void InteractableObjectControlFromCollision::Awake() {
    interactableObject_ = gameObject()->GetComponent<InteractableObject>();
    if (InteractableObject* o = interactableObject_.Get()) o->SetEnabled(false);
}

void InteractableObjectControlFromCollision::Touch(Collider& other, bool inside) {
    InteractableObject* o = interactableObject_.Get();
    if (!o) return;
    for (auto& c : targetColliderList)
        if (c.Get() == &other) {
            o->SetEnabled(inside);
            return;
        }
}

} // namespace velmo
