#include "game/world/commands/SetPlayerOpacity.h"

#include "engine/core/Log.h"
#include "engine/flow/ValueText.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/PlayerController.h"

#include <vector>

namespace velmo {

std::string SetPlayerOpacity::GetSummary() const {
    return ValueText::FormatFloat(opacity);
}

void SetPlayerOpacity::OnEnter() {
    PlayerController* p = PlayerController::Instance();
    if (!p) {
        Log::Warning("{}: there is no player", Where());
        Continue();
        return;
    }
    std::vector<SpriteRenderer*> sprites;
    p->gameObject()->GetComponentsInChildren<SpriteRenderer>(sprites, true);
    for (SpriteRenderer* sr : sprites)
        sr->color.a = opacity;
    Continue();
}

} // namespace velmo
