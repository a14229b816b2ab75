#include "game/core/commands/SetWeatherLevel.h"

#include "game/core/GlobalFlowchart.h"
#include "game/core/SceneFlowHooks.h"

namespace velmo {

void SetWeatherLevel::OnEnter() {
    if (GlobalFlowchart* g = GlobalFlowchart::GetFlowchart())
        g->SetIntegerVariable("general_weatherLevel", level);
    if (updateImmediately) SceneFlowHooks::Call(SceneFlowHooks::Get().rebuildWeather);
    Continue();
}

} // namespace velmo
