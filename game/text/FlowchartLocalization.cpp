#include "game/text/FlowchartLocalization.h"

#include "game/core/GlobalFlowchart.h"
#include "game/text/LocalizationManager.h"

namespace velmo {

void FlowchartLocalization::Awake() {
    GlobalFlowchart* g = GlobalFlowchart::GetFlowchart();
    if (g && g->GetBooleanVariable("general_enableLocalization"))
        LocalizationManager::ApplyLanguageToFlowcharts();
}

} // namespace velmo
