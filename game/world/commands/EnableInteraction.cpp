#include "game/world/commands/EnableInteraction.h"

#include "engine/core/Log.h"
#include "engine/flow/ValueText.h"

namespace velmo {

std::string EnableInteraction::GetSummary() const {
    InteractableObject* o = interactableObject.Get();
    return o ? o->gameObject()->name + " " + ValueText::FormatBool(enable) : std::string("Error");
}

void EnableInteraction::OnEnter() {
    if (InteractableObject* o = interactableObject.Get())
        o->SetActive(enable);
    else
        Log::Warning("{}: no interactable object", Where());
    Continue();
}

} // namespace velmo
