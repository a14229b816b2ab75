#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

#include <string>

namespace velmo {

// On a trigger: when `targetCollider` enters it, broadcasts `mirelMessage` to the flowcharts. Without a
// `targetCollider`, a collider whose object carries `targetTag` sets it off instead: a room's references
// cannot reach the player, who lives in the kept scene.
class MirelSendMessageIfCollide : public Component {
public:
    Ref<Collider> targetCollider;
    std::string targetTag;
    std::string mirelMessage;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("targetCollider", targetCollider);
        v("targetTag", targetTag);
        v("mirelMessage", mirelMessage);
    }

    void OnTriggerEnter(Collider& other) override;
};

} // namespace velmo
