#include "game/core/fallbacks/GlobalWeather.h"

#include "game/core/GlobalFlowchart.h"

namespace velmo {

int GlobalWeather::Level() const {
    GlobalFlowchart* g = GlobalFlowchart::Existing();
    return g && g->GetVariable(LEVEL_VARIABLE) ? g->GetIntegerVariable(LEVEL_VARIABLE) : 0;
}

} // namespace velmo
