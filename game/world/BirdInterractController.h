#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/world/InteractableObject.h"

#include <vector>

namespace velmo {

// Birds on the ground that fly off when the player walks in; only in sunny weather.
class BirdInterractController : public InteractableObject {
public:
    static constexpr const char* TAKE_OFF_OPERATION = "IdleToFly";

    std::vector<Ref<GameObject>> birds;

    template <class V> void Fields(V& v) {
        InteractableObject::Fields(v);
        v("birds", birds);
    }

    // Every bird takes off (its own IdleToFly operation).
    void Interact() override;

protected:
    void OnEnable() override;
};

} // namespace velmo
