#include "game/world/BirdInterractController.h"

#include "engine/core/Engine.h"
#include "engine/core/OperationRegistry.h"
#include "engine/core/TypeRegistry.h"
#include "game/world/WorldHooks.h"

namespace velmo {

void BirdInterractController::OnEnable() {
    if (WorldHooks::WeatherLevel() != 0) gameObject()->SetActive(false);
}

void BirdInterractController::Interact() {
    const OperationRegistry& ops = Engine::Get().Types().Operations();
    for (auto& bird : birds)
        if (GameObject* go = bird.Get()) ops.InvokeOnObject(*go, TAKE_OFF_OPERATION, {});
}

} // namespace velmo
