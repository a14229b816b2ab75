#include "game/world/InteractableObject_OpenInteractionMenu.h"

#include "engine/physics/BoxCollider.h"
#include "game/world/PlayerController.h"

namespace velmo {

void InteractableObject_OpenInteractionMenu::Interact() {
    if (PlayerController* p = PlayerController::Instance())
        p->OpenInteractionMenu(*this, interactionOptionList, true, Vec2{0, 0}, true);
}

void InteractableObject_OpenInteractionMenu::SetToDefaultNPCHitbox() {
    if (auto* box = gameObject()->GetComponent<BoxCollider>()) box->size.x = 0.5f;
    interactPosition.x = 0.5f;
}

} // namespace velmo
