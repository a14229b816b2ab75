#include "game/world/commands/MovePlayerToInteract.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/PlayerAutomatedController.h"
#include "game/world/PlayerController.h"

namespace velmo {

std::string MovePlayerToInteract::GetSummary() const {
    InteractableObject* o = interactableObjet.Get();
    return o ? o->gameObject()->name : std::string();
}

void MovePlayerToInteract::OnEnter() {
    InteractableObject* obj = interactableObjet.Get();
    PlayerController* player = PlayerController::Instance();
    PlayerAutomatedController* walker = player ? player->AutomatedController() : nullptr;
    if (!obj || !walker) {
        Log::Warning("{}: {}", Where(), !obj ? "no interactable object to walk to" : "there is no player");
        Continue();
        return;
    }
    Continuation next = MakeContinuation();
    Ref<InteractableObject> target(obj);
    const bool flip = flipObjectToPlayer;
    walker->MovePlayerToInteractTo(*obj, true, [next, target, flip] {
        InteractableObject* o = target.Get();
        PlayerController* p = PlayerController::Instance();
        if (flip && o && p && o->canBeFlipped)
            if (SpriteRenderer* sr = o->spriteRenderer.Get())
                sr->flipX = p->transform().Position().x < o->transform().Position().x;
        next.Continue();
    });
}

} // namespace velmo
