#pragma once
#include "game/world/InteractableObject.h"

namespace velmo {

// Fires its message to the flowcharts, on contact or on its key.
class InteractableObject_MirelMessage : public InteractableObject {
public:
    InteractionTriggerType type = InteractionTriggerType::Collission;

    template <class V> void Fields(V& v) {
        InteractableObject::Fields(v);
        v("triggerType", type); // "type" names the component in content
    }

    InteractionTriggerType TriggerType() const override { return type; }
    void Interact() override;

protected:
    // Once the room is awake: a message no flowchart takes (a flowchart that lost its block) would make the
    // interaction do nothing, so it is reported.
    void Start() override;
};

} // namespace velmo
