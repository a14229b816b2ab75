/*
 * Hands the active flag to the weather service if one is found, and goes on either way.
 */
#include "game/scenery/commands/SetWeatherManager.h"

#include "game/core/GameContext.h"
#include "game/core/services/WeatherService.h"

namespace velmo {

void SetWeatherManager::OnEnter() {
    if (auto* weather = Service<WeatherService>(CommandCaller(*this))) weather->SetActive(active);
    Continue();
}

} // namespace velmo
