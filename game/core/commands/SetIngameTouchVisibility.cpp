#include "game/core/commands/SetIngameTouchVisibility.h"

#include "game/core/SceneFlowHooks.h"

namespace velmo {

void SetIngameTouchVisibility::OnEnter() {
    SceneFlowHooks::Call(SceneFlowHooks::Get().setTouchOverlayVisible, visible);
    Continue();
}

} // namespace velmo
