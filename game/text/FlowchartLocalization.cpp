#include "game/text/FlowchartLocalization.h"

#include "game/core/GlobalVariableLibrary.h"
#include "game/text/LocalizationManager.h"

namespace velmo {

void FlowchartLocalization::Awake() {
    if (GlobalVariableLibrary::Instance()->general_enableLocalization->RuntimeValue())
        LocalizationManager::ApplyLanguageToFlowcharts();
}

} // namespace velmo
