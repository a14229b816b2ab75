#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

#include <string>

namespace velmo {

// On a trigger: when `targetCollider` enters it, broadcasts `mirelMessage` to the flowcharts.
class MirelSendMessageIfCollide : public Component {
public:
    Ref<Collider> targetCollider;
    std::string mirelMessage;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("targetCollider", targetCollider);
        v("mirelMessage", mirelMessage);
    }

    void OnTriggerEnter(Collider& other) override;
};

} // namespace velmo
