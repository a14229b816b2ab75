#include "game/world/commands/SetInteractionPosition.h"

#include "engine/core/Log.h"
#include "engine/flow/ValueText.h"

namespace velmo {

std::string SetInteractionPosition::GetSummary() const {
    InteractableObject* o = interactableObject.Get();
    if (!o) return "Error";
    return o->gameObject()->name + " (" + ValueText::FormatFloat(position.x) + ", " +
           ValueText::FormatFloat(position.y) + ")" + (positionIsRelative ? " [R]" : " ") +
           (positionIsRelativeToDirection ? "[D]" : "") + (canBeFlipped ? "[F]" : "");
}

void SetInteractionPosition::OnEnter() {
    if (InteractableObject* o = interactableObject.Get()) {
        o->interactPosition = position;
        o->interactPositionIsRelative = positionIsRelative;
        o->interactPositionIsRelativeToDirection = positionIsRelativeToDirection;
        o->canBeFlipped = canBeFlipped;
    } else {
        Log::Warning("{}: no interactable object", Where());
    }
    Continue();
}

} // namespace velmo
