#pragma once
#include "game/world/services/GateTravelService.h"

namespace velmo {

// A gate's travel request through the scene pipeline: target type Gate, the eye fade.
class SceneLoadGateTravel : public GateTravelService {
public:
    void Travel(const GateTravelRequest& request) override;
};

} // namespace velmo
