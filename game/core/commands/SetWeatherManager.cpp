#include "game/core/commands/SetWeatherManager.h"

#include "game/core/SceneFlowHooks.h"

namespace velmo {

void SetWeatherManager::OnEnter() {
    SceneFlowHooks::Call(SceneFlowHooks::Get().setWeatherActive, active);
    Continue();
}

} // namespace velmo
