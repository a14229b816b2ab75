#pragma once
#include "game/core/GateReference.h"
#include "game/core/InputKeyType.h"
#include "game/core/MoveSceneDirection.h"

namespace velmo {

class Gate;
class GameObject;

// What a gate hands to the interaction side when it is created: one interactable on one of its areas.
struct GateTravelSetup {
    Gate* gate = nullptr;
    GameObject* area = nullptr;
    bool onContact = false; // walking in uses it (collision area); otherwise the key does
    MoveSceneDirection setDirection = MoveSceneDirection::SAME;
    MoveSceneSignDirection signDirection = MoveSceneSignDirection::signLeft;
    GateReference destination;
    InputKeyType key = InputKeyType::Left;
};

// The world's interactables that a gate puts on its areas.
class GateInteractionService {
public:
    static constexpr const char* SERVICE_NAME = "gate interaction";
    virtual ~GateInteractionService() = default;

    virtual void AddTravel(const GateTravelSetup& setup) = 0;
    virtual void AddSign(Gate& gate, GameObject& area, int icon) = 0;
};

} // namespace velmo
