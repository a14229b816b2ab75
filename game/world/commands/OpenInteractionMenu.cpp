#include "game/world/commands/OpenInteractionMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameContext.h"
#include "game/world/PlayerController.h"

namespace velmo {

std::string OpenInteractionMenu::GetSummary() const {
    InteractableObject* o = interactableObject.Get();
    return o ? o->gameObject()->name : "Error";
}

void OpenInteractionMenu::OnEnter() {
    InteractableObject* o = interactableObject.Get();
    PlayerController* p = PlayerController::Instance();
    if (!o)
        Log::Warning("{} has no object; the option wheel stays closed", CommandCaller(*this));
    else if (!p)
        Log::Warning("{}: no player; the option wheel stays closed", CommandCaller(*this));
    else
        p->OpenInteractionMenu(*o, interactionOptionList, enableCancel, offsetPosition, changeStateToIdle);
    Continue();
}

} // namespace velmo
