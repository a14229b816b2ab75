#pragma once
#include "game/core/services/GateInteractionService.h"

namespace velmo {

// What a gate's areas become in the world: a travel interactable (walked into or used with the key) or
// a sign that only shows its icon.
class GateInteractables : public GateInteractionService {
public:
    void AddTravel(const GateTravelSetup& setup) override;
    void AddSign(Gate& gate, GameObject& area, int icon) override;
};

} // namespace velmo
