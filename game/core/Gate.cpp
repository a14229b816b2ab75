#include "game/core/Gate.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/GameContext.h"
#include "game/core/MapNodeCanvas.h"
#include "game/core/services/GateInteractionService.h"

namespace velmo {

namespace {
InputKeyType KeyFor(MoveSceneSignDirection d) {
    switch (d) {
    case MoveSceneSignDirection::signLeft:
        return InputKeyType::Left;
    case MoveSceneSignDirection::signRight:
        return InputKeyType::Right;
    case MoveSceneSignDirection::signUp:
        return InputKeyType::Up;
    case MoveSceneSignDirection::signDown:
        return InputKeyType::Down;
    }
    return InputKeyType::Left;
}
} // namespace

bool Gate::ArrivalFacingLeft(MoveSceneDirection direction, bool facingLeftNow) {
    switch (direction) {
    case MoveSceneDirection::SAME:
        return facingLeftNow;
    case MoveSceneDirection::LEFT:
        return true;
    case MoveSceneDirection::RIGHT:
        return false;
    case MoveSceneDirection::FLIP:
        return !facingLeftNow;
    }
    return facingLeftNow;
}

void Gate::Awake() {
    if (navigatorPosition.empty()) navigatorPosition.push_back(spawnPosition);
    NavigatorTarget::Awake();
    auto* gates = Service<GateInteractionService>("'Gate'");
    if (!gates) return;
    auto travel = [&](GameObject* area, bool onContact) {
        GateTravelSetup s;
        s.gate = this;
        s.area = area;
        s.onContact = onContact;
        s.setDirection = setDirection;
        s.signDirection = signDirection;
        s.destination = targetGateReferenceToMove;
        s.key = KeyFor(signDirection);
        gates->AddTravel(s);
    };
    if (BoxCollider* c = collisionArea.Get()) travel(c->gameObject(), true);
    if (BoxCollider* k = keyArea.Get()) {
        if (signDirection == MoveSceneSignDirection::signLeft ||
            signDirection == MoveSceneSignDirection::signRight) {
            gates->AddSign(*this, *k->gameObject(), static_cast<int>(signDirection) + 1);
        } else {
            travel(k->gameObject(), false);
        }
    }
}

BoxCollider* Gate::EnsureArea(Ref<BoxCollider>& area, const char* name) {
    if (BoxCollider* c = area.Get()) return c;
    GameObject* go = Engine::Get().Scenes().CreateGameObject(name, gameObject());
    go->transform.localPosition = {0, 0, 0};
    auto* c = go->AddComponent<BoxCollider>();
    c->isTrigger = true;
    area = c;
    return c;
}

void Gate::MakeLeftGate() {
    BoxCollider* col = EnsureArea(collisionArea, "CollisionArea");
    col->gameObject()->transform.localPosition.x = 0;
    col->size.x = 0.25f;
    BoxCollider* key = EnsureArea(keyArea, "KeyArea");
    key->gameObject()->transform.localPosition.x = 0.5f;
    key->size.x = 0.5f;
    spawnPosition.x = spawnPositionLeft.x = spawnPositionRight.x = 1;
}

void Gate::MakeRightGate() {
    BoxCollider* col = EnsureArea(collisionArea, "CollisionArea");
    col->gameObject()->transform.localPosition.x = 0;
    col->size.x = 0.25f;
    BoxCollider* key = EnsureArea(keyArea, "KeyArea");
    key->gameObject()->transform.localPosition.x = -0.5f;
    key->size.x = 0.5f;
    spawnPosition.x = spawnPositionLeft.x = spawnPositionRight.x = -1;
}

void Gate::MakeCenterGate() {
    if (BoxCollider* col = collisionArea.Get()) Engine::Get().Destroy(col);
    collisionArea.Reset();
    BoxCollider* key = EnsureArea(keyArea, "KeyArea");
    key->gameObject()->transform.localPosition.x = 0;
    key->size.x = 0.3f;
    spawnPositionLeft.x = -0.5f;
    spawnPositionRight.x = 0.5f;
}

void Gate::SetTargetGateToMoveAutomatically() {
    auto map = MapNodeCanvas::GetMainMap();
    GateConnectionKnob* g = map ? map->GetGate(gateReference) : nullptr;
    GateConnectionKnob* other = g ? g->FirstConnection() : nullptr;
    if (!other) {
        Log::Warning("Gate '{}': gate {} has no connection in the map graph", gameObject()->name,
                     gateReference.ToString());
        return;
    }
    targetGateReferenceToMove.gateCounterId = other->counterId;
}

void Gate::RenameGate() {
    auto map = MapNodeCanvas::GetMainMap();
    GateConnectionKnob* g = map ? map->GetGate(targetGateReferenceToMove) : nullptr;
    if (g && g->Room()) gameObject()->name = "GateTo" + g->Room()->name;
}

} // namespace velmo
