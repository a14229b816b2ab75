/*
 * Stores the level in a global variable first, then has the weather service rebuild if
 * updateImmediately is set and the service is found.
 */
#include "game/scenery/commands/SetWeatherLevel.h"

#include "game/core/GameContext.h"
#include "game/core/GlobalVariableLibrary.h"
#include "game/core/services/WeatherService.h"

namespace velmo {

void SetWeatherLevel::OnEnter() {
    GlobalVariableLibrary::Instance()->general_weatherLevel->SetRuntimeValue(level);
    if (updateImmediately)
        if (auto* weather = Service<WeatherService>(CommandCaller(*this))) weather->Rebuild();
    Continue();
}

} // namespace velmo
