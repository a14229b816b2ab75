/*
 * Builds the summary of a timed move from the chosen axes, target, duration, easing and waiting;
 * without an object the name is left out.
 */
#include "game/scenery/commands/TweenObjectPositionByDurationBase.h"

#include "engine/core/EnumInfo.h"
#include "engine/core/GameObject.h"
#include "engine/flow/ValueText.h"

namespace velmo {

std::string TweenObjectPositionByDurationBase::GetSummary() const {
    GameObject* o = ObjectToMove();
    return AxesText() + (o ? o->name : "") + " move to " + VectorText(position) + " for " +
           ValueText::FormatFloat(duration) + " using " + EnumName(ease) + " and " + WaitText();
}

} // namespace velmo
