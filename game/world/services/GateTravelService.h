#pragma once
#include "engine/core/SceneManager.h"
#include "game/core/GateReference.h"

#include <string>

namespace velmo {

// A gate's request to the scene pipeline: target type Gate, fade Eye, every other setting at its default.
struct GateTravelRequest {
    GateReference moveToGate;
    std::string targetRoom; // the room that holds moveToGate, as the map graph names it
    bool isDirectLeft = false;
    LoadSceneMode loadSceneMode = LoadSceneMode::Single;
    bool autoSave = true;
};

// How a gate the player walks through leaves the room: the scene pipeline implements it.
class GateTravelService {
public:
    static constexpr const char* SERVICE_NAME = "gate travel";
    virtual ~GateTravelService() = default;

    virtual void Travel(const GateTravelRequest& request) = 0;
};

} // namespace velmo
