#include "game/world/commands/SetPlayerActive.h"

#include "engine/core/Log.h"
#include "engine/flow/ValueText.h"
#include "game/world/PlayerController.h"

namespace velmo {

std::string SetPlayerActive::GetSummary() const {
    return ValueText::FormatBool(active);
}

void SetPlayerActive::OnEnter() {
    if (PlayerController* p = PlayerController::Instance())
        p->SetActive(active);
    else
        Log::Warning("{}: there is no player", Where());
    Continue();
}

} // namespace velmo
