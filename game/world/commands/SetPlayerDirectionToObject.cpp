#include "game/world/commands/SetPlayerDirectionToObject.h"

#include "engine/core/Log.h"
#include "game/world/PlayerController.h"

namespace velmo {

std::string SetPlayerDirectionToObject::GetSummary() const {
    GameObject* go = objectTransform.Get();
    return go ? go->name : std::string();
}

void SetPlayerDirectionToObject::OnEnter() {
    PlayerController* p = PlayerController::Instance();
    GameObject* target = objectTransform.Get();
    if (!p || !target) {
        Log::Warning("{}: {}", Where(), !p ? "there is no player" : "no object to face");
        Continue();
        return;
    }
    p->SetDirection(target->transform, animate);
    if (animate)
        ContinueAfter(ANIMATED_WAIT);
    else
        Continue();
}

} // namespace velmo
