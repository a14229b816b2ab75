#include "game/core/commands/MoveSceneUsingGate.h"

#include "engine/core/Log.h"
#include "game/core/GameContext.h"
#include "game/core/Gate.h"
#include "game/core/SceneLoad.h"
#include "game/core/services/PlayerService.h"

namespace velmo {

std::string MoveSceneUsingGate::GetSummary() const {
    return gate ? gate->gameObject()->name : std::string();
}

bool MoveSceneUsingGate::Travel(const Gate& g) {
    SceneLoadSetting s;
    s.targetType = TargetSceneToMoveType::Gate;
    s.moveToGate = g.targetGateReferenceToMove;
    auto* player = Service<PlayerService>("'MoveSceneUsingGate'");
    s.isDirectLeft = Gate::ArrivalFacingLeft(g.setDirection, player && player->FacingLeft());
    s.fadeType = SceneLoadFadeType::Eye;
    return SceneLoad::MoveScene(s, true);
}

void MoveSceneUsingGate::OnEnter() {
    if (Gate* g = gate.Get())
        Travel(*g);
    else
        Log::Error("{}: the gate is gone", Where());
    Continue();
}

} // namespace velmo
