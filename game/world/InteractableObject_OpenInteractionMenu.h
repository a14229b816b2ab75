#pragma once
#include "game/core/InteractionOptionType.h"
#include "game/world/InteractableObject.h"

#include <vector>

namespace velmo {

// Opens the option wheel on its key with its options (cancel allowed, no offset, the player turned to it).
class InteractableObject_OpenInteractionMenu : public InteractableObject {
public:
    std::vector<InteractionOptionType> interactionOptionList{InteractionOptionType::Interact};

    template <class V> void Fields(V& v) {
        InteractableObject::Fields(v);
        v("interactionOptionList", interactionOptionList);
    }

    InteractionTriggerType TriggerType() const override { return InteractionTriggerType::Key; }
    void Interact() override;
    // Scene content: a narrow box (width 0.5, height kept) with the interact point 0.5 to the side.
    void SetToDefaultNPCHitbox();
};

} // namespace velmo
