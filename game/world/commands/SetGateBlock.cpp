#include "game/world/commands/SetGateBlock.h"

#include "engine/core/Log.h"
#include "game/core/MapNodeCanvas.h"
#include "game/world/CharacterNavigator.h"
#include "game/world/NavigatorManager.h"
#include "game/world/commands/CompanionCommandSupport.h"

namespace velmo {

std::string SetGateBlock::GetSummary() const {
    return CompanionCommandSupport::GateName(gateReference);
}

void SetGateBlock::OnEnter() {
    auto map = MapNodeCanvas::GetMainMap();
    if (GateConnectionKnob* gate = map ? map->GetGate(gateReference) : nullptr) {
        gate->blocked = block;
        if (GateConnectionKnob* other = gate->FirstConnection()) other->blocked = block;
    } else {
        Log::Warning("{}: the map graph has no gate {}", Where(), gateReference.ToString());
    }
    if (NavigatorManager* m = NavigatorManager::Instance()) m->UpdatePath();
    Continue();
}

} // namespace velmo
