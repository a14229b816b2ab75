#include "game/world/GateInteractables.h"

#include "engine/core/GameObject.h"
#include "game/world/InteractableObject_MoveScene.h"
#include "game/world/InteractableObject_ShowIcon.h"
#include "game/world/InteractionBalloon.h"

namespace velmo {

void GateInteractables::AddTravel(const GateTravelSetup& g) {
    if (!g.area) return;
    auto* i = g.area->AddComponent<InteractableObject_MoveScene>();
    i->type = g.onContact ? InteractableObject::InteractionTriggerType::Collission
                          : InteractableObject::InteractionTriggerType::Key;
    i->setDirection = static_cast<InteractableObject_MoveScene::Direction>(g.setDirection);
    i->signDirection = static_cast<InteractableObject_MoveScene::SignDirection>(g.signDirection);
    i->gateReference = g.destination;
    i->inputKeyType = g.key;
}

void GateInteractables::AddSign(Gate&, GameObject& area, int icon) {
    auto* i = area.AddComponent<InteractableObject_ShowIcon>();
    i->icon = static_cast<InteractionBalloon::Icon>(icon);
}

} // namespace velmo
