#include "game/core/commands/SetPauseEnability.h"

#include "game/core/GameContext.h"
#include "game/core/services/PauseMenuService.h"

namespace velmo {

void SetPauseEnability::OnEnter() {
    if (auto* pause = Service<PauseMenuService>(CommandCaller(*this))) pause->SetEnableToOpen(enable);
    Continue();
}

} // namespace velmo
