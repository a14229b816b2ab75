#include "game/core/commands/StartOrrindive.h"

#include "game/core/GameContext.h"
#include "game/core/services/DiveService.h"

namespace velmo {

void StartOrrindive::OnEnter() {
    if (auto* dive = Service<DiveService>(CommandCaller(*this)))
        dive->StartOrrindive(targetNPC.Get(), targetScene.GetTargetSceneName(), isZizoTitan);
    Continue();
}

} // namespace velmo
