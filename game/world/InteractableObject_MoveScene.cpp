#include "game/world/InteractableObject_MoveScene.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameContext.h"
#include "game/core/MapNodeCanvas.h"
#include "game/core/MirelMessage.h"
#include "game/world/PlayerController.h"
#include "game/world/services/GateTravelService.h"

namespace velmo {

bool InteractableObject_MoveScene::GetDirection(Direction direction) {
    PlayerController* p = PlayerController::Instance();
    const bool mirrored = p && p->CurrentDirection() == PlayerController::Direction::Left;
    switch (direction) {
    case Direction::SAME:
        return mirrored;
    case Direction::LEFT:
        return true;
    case Direction::RIGHT:
        return false;
    case Direction::FLIP:
        return !mirrored;
    }
    return mirrored;
}

std::string InteractableObject_MoveScene::DestinationRoomName(const GateReference& gate) {
    std::shared_ptr<MapNodeCanvas> map = MapNodeCanvas::GetMainMap();
    GateConnectionKnob* knob = map && gate.IsSet() ? map->GetGate(gate) : nullptr;
    return knob && knob->Room() ? knob->Room()->name : std::string();
}

void InteractableObject_MoveScene::Interact() {
    const std::string room = DestinationRoomName(gateReference);
    if (room.empty()) {
        // A contact gate fires every frame the player stands in it: say it once.
        if (!warnedNoDestination_)
            Log::Warning("Gate '{}': its destination gate {} is not in the map graph; staying here",
                         gameObject()->name, gateReference.gateCounterId);
        warnedNoDestination_ = true;
        return;
    }
    if (MirelMessage::BroadcastMirelMessage(std::string(MirelMessage::GO_TO) + room)) return;
    PlayerController* p = PlayerController::Instance();
    if (p && p->getControllable()) p->SetControllable(false, true);
    GateTravelRequest request;
    request.moveToGate = gateReference;
    request.targetRoom = room;
    request.isDirectLeft = GetDirection(setDirection);
    request.loadSceneMode = loadSceneMode == 1 ? LoadSceneMode::Additive : LoadSceneMode::Single;
    request.autoSave = true;
    if (auto* travel = Service<GateTravelService>("'InteractableObject_MoveScene'")) travel->Travel(request);
}

void InteractableObject_MoveScene::ShowIcon() {
    InteractionBalloon* balloon = InteractionBalloon::Instance();
    PlayerController* p = PlayerController::Instance();
    if (!balloon || !p) return;
    const Vec3 offset = GetSignPosition(false);
    const Vec3 gate = transform().Position();
    balloon->SetPosition(gate.x + offset.x, p->transform().Position().y + offset.y, gate.z + offset.z);
    balloon->Show(std::string(EnumName(signDirection)));
}

} // namespace velmo
