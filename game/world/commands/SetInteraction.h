#pragma once
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "game/world/InteractableObject_OpenInteractionMenu.h"

#include <vector>

namespace velmo {

// Gives an option-wheel object a new list of options.
class SetInteraction : public Command {
public:
    Ref<InteractableObject_OpenInteractionMenu> interactableObject;
    std::vector<InteractionOptionType> interactionOptionList;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("interactableObject", interactableObject);
        v("interactionOptionList", interactionOptionList);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
