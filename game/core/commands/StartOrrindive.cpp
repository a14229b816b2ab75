#include "game/core/commands/StartOrrindive.h"

#include "game/core/SceneFlowHooks.h"

namespace velmo {

void StartOrrindive::OnEnter() {
    SceneFlowHooks::Call(SceneFlowHooks::Get().startOrrindive, targetNPC.Get(),
                         targetScene.GetTargetSceneName(), isZizoTitan);
    Continue();
}

} // namespace velmo
