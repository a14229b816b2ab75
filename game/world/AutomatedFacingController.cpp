#include "game/world/AutomatedFacingController.h"

#include "game/core/GameContext.h"
#include "game/core/services/PlayerService.h"

#include <cmath>

namespace velmo {

void AutomatedFacingController::Awake() {
    spriteRenderer_ = Ref<SpriteRenderer>(gameObject()->GetComponent<SpriteRenderer>());
}

void AutomatedFacingController::SetTargetToPlayer() {
    targetType = TargetType::Player;
    targetObject.Reset();
}

void AutomatedFacingController::SetTargetToObject(GameObject* target) {
    targetType = TargetType::Object;
    targetObject = Ref<GameObject>(target);
}

void AutomatedFacingController::Update() {
    SpriteRenderer* r = spriteRenderer_.Get();
    if (!r) return;
    GameObject* target = nullptr;
    if (targetType == TargetType::Player) {
        auto* player = Service<PlayerService>("'AutomatedFacingController'");
        target = player ? player->Object() : nullptr;
    } else {
        target = targetObject.Get();
    }
    if (!target) return;
    const float tx = target->transform.Position().x, x = transform().Position().x;
    if (std::fabs(tx - x) >= safeDistance) r->flipX = tx < x;
}

} // namespace velmo
