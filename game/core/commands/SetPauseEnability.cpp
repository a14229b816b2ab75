#include "game/core/commands/SetPauseEnability.h"

#include "game/core/SceneFlowHooks.h"

namespace velmo {

void SetPauseEnability::OnEnter() {
    SceneFlowHooks::Call(SceneFlowHooks::Get().setPauseMenuEnableToOpen, enable);
    Continue();
}

} // namespace velmo
