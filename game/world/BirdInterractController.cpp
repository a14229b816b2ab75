#include "game/world/BirdInterractController.h"

#include "engine/core/Engine.h"
#include "engine/core/OperationRegistry.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/GameContext.h"
#include "game/core/services/WeatherService.h"

namespace velmo {

void BirdInterractController::OnEnable() {
    auto* weather = Service<WeatherService>("'BirdInterractController'");
    if (weather && weather->Level() != 0) gameObject()->SetActive(false);
}

void BirdInterractController::Interact() {
    const OperationRegistry& ops = Engine::Get().Types().Operations();
    for (auto& bird : birds)
        if (GameObject* go = bird.Get()) ops.InvokeOnObject(*go, TAKE_OFF_OPERATION, {});
}

} // namespace velmo
