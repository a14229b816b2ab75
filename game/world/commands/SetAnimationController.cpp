#include "game/world/commands/SetAnimationController.h"

#include "engine/core/Log.h"
#include "game/world/PlayerController.h"

namespace velmo {

std::string SetAnimationController::GetSummary() const {
    return EnumName(animationController);
}

void SetAnimationController::OnEnter() {
    if (PlayerController* p = PlayerController::Instance()) {
        if (animationController == AnimationController::Zizo)
            p->SetAnimationToZizo();
        else
            p->SetAnimationToZuzu();
    } else {
        Log::Warning("{}: there is no player", Where());
    }
    Continue();
}

} // namespace velmo
