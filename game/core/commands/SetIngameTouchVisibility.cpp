#include "game/core/commands/SetIngameTouchVisibility.h"

#include "game/core/GameContext.h"
#include "game/core/services/TouchOverlayService.h"

namespace velmo {

void SetIngameTouchVisibility::OnEnter() {
    if (auto* touch = Service<TouchOverlayService>(CommandCaller(*this))) touch->SetVisible(visible);
    Continue();
}

} // namespace velmo
