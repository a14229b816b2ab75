#include "game/world/commands/SetInteraction.h"

#include "engine/core/Log.h"

namespace velmo {

std::string SetInteraction::GetSummary() const {
    auto* o = interactableObject.Get();
    return o ? o->gameObject()->name : std::string("Error");
}

void SetInteraction::OnEnter() {
    if (auto* o = interactableObject.Get())
        o->interactionOptionList = interactionOptionList;
    else
        Log::Warning("{}: no option-wheel object", Where());
    Continue();
}

} // namespace velmo
