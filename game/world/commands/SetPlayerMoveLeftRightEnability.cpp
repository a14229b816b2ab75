#include "game/world/commands/SetPlayerMoveLeftRightEnability.h"

#include "engine/core/Log.h"
#include "engine/flow/ValueText.h"
#include "game/world/PlayerController.h"

namespace velmo {

std::string SetPlayerMoveLeftRightEnability::GetSummary() const {
    return "Left : " + ValueText::FormatBool(left) + " Right : " + ValueText::FormatBool(right);
}

void SetPlayerMoveLeftRightEnability::OnEnter() {
    if (PlayerController* p = PlayerController::Instance())
        p->SetEnableMoveLeftRight(left, right);
    else
        Log::Warning("{}: there is no player", Where());
    Continue();
}

} // namespace velmo
