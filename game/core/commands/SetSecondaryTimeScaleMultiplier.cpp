#include "game/core/commands/SetSecondaryTimeScaleMultiplier.h"

#include "game/core/TimeManager.h"

#include <sstream>

namespace velmo {

std::string SetSecondaryTimeScaleMultiplier::GetSummary() const {
    std::ostringstream s;
    s << timeScaleMultiplier;
    return s.str();
}

void SetSecondaryTimeScaleMultiplier::OnEnter() {
    TimeManager::Instance().SetSecondaryTimeScaleMultiplier(timeScaleMultiplier);
    Continue();
}

} // namespace velmo
