#include "game/world/handlers/GoTo.h"

#include "game/core/MirelMessage.h"
#include "game/world/InteractableObject_MoveScene.h"

namespace velmo {

std::string GoTo::Message() const {
    const Gate* g = gate.Get();
    if (!g || !g->targetGateReferenceToMove.IsSet()) return {};
    const std::string room = InteractableObject_MoveScene::DestinationRoomName(g->targetGateReferenceToMove);
    return room.empty() ? std::string() : MirelMessage::GO_TO + room;
}

} // namespace velmo
