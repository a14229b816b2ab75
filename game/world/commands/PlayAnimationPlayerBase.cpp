#include "game/world/commands/PlayAnimationPlayerBase.h"

#include "engine/core/Log.h"
#include "engine/flow/ValueText.h"
#include "game/world/PlayerController.h"

namespace velmo {

std::string PlayAnimationPlayerBase::GetSummary() const {
    std::string s = ": " + GetAnimation();
    if (waitDuration > 0) s += " wait : " + ValueText::FormatFloat(waitDuration);
    return s;
}

void PlayAnimationPlayerBase::OnEnter() {
    PlayerController* player = PlayerController::Instance();
    const std::string state = GetAnimation();
    if (!player)
        Log::Warning("{}: there is no player", Where());
    else if (!state.empty())
        player->SetAnimation(state);
    if (waitDuration > 0)
        ContinueAfter(waitDuration);
    else
        Continue();
}

} // namespace velmo
