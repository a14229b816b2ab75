#include "game/world/handlers/GoTo.h"

#include "game/core/MirelMessage.h"
#include "game/world/InteractableObject_MoveScene.h"

namespace velmo {

std::string GoTo::Message() const {
    GameObject* go = gate.Get();
    auto* travel = go ? go->GetComponentInChildren<InteractableObject_MoveScene>(true) : nullptr;
    if (!travel || !travel->gateReference.IsSet()) return {};
    const std::string room = InteractableObject_MoveScene::DestinationRoomName(travel->gateReference);
    return room.empty() ? std::string() : MirelMessage::GO_TO + room;
}

} // namespace velmo
