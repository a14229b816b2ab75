#pragma once
#include "game/world/InteractableObject.h"

namespace velmo {

// Shows the balloon while chosen and never fires (a sign beside a gate that is used by walking on).
class InteractableObject_ShowIcon : public InteractableObject {
public:
    template <class V> void Fields(V& v) { InteractableObject::Fields(v); }

    InteractionTriggerType TriggerType() const override { return InteractionTriggerType::Key; }
    bool NeedToCheckKey() const override { return false; }
};

} // namespace velmo
