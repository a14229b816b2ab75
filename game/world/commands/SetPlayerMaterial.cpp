#include "game/world/commands/SetPlayerMaterial.h"

#include "engine/core/Log.h"
#include "game/world/PlayerController.h"

namespace velmo {

void SetPlayerMaterial::OnEnter() {
    if (PlayerController* p = PlayerController::Instance())
        p->SetMaterial(material);
    else
        Log::Warning("{}: there is no player", Where());
    Continue();
}

} // namespace velmo
