#include "game/core/commands/SetWeatherLevel.h"

#include "game/core/GameContext.h"
#include "game/core/GlobalFlowchart.h"
#include "game/core/fallbacks/GlobalWeather.h"
#include "game/core/services/WeatherService.h"

namespace velmo {

void SetWeatherLevel::OnEnter() {
    if (GlobalFlowchart* g = GlobalFlowchart::GetFlowchart())
        g->SetIntegerVariable(GlobalWeather::LEVEL_VARIABLE, level);
    if (updateImmediately)
        if (auto* weather = Service<WeatherService>(CommandCaller(*this))) weather->Rebuild();
    Continue();
}

} // namespace velmo
