#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

#include <vector>

namespace velmo {

class InteractableObject;

// Keeps the interactable beside it switched off except while one of the listed colliders is inside its
// trigger (a companion standing next to a thing the player can then use).
class InteractableObjectControlFromCollision : public Component {
public:
    std::vector<Ref<Collider>> targetColliderList;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("targetColliderList", targetColliderList);
    }

    void OnTriggerEnter(Collider& other) override { Touch(other, true); }
    void OnTriggerStay(Collider& other) override { Touch(other, true); }
    void OnTriggerExit(Collider& other) override { Touch(other, false); }

protected:
    void Awake() override;

private:
    void Touch(Collider& other, bool inside);
    Ref<InteractableObject> interactableObject_;
};

} // namespace velmo
