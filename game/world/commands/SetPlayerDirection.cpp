#include "game/world/commands/SetPlayerDirection.h"

#include "engine/core/Log.h"
#include "game/world/PlayerController.h"

namespace velmo {

void SetPlayerDirection::OnEnter() {
    if (PlayerController* p = PlayerController::Instance())
        p->SetDirection(isFacingLeft ? PlayerController::Direction::Left : PlayerController::Direction::Right,
                        animate);
    else
        Log::Warning("{}: there is no player", Where());
    Continue();
}

} // namespace velmo
