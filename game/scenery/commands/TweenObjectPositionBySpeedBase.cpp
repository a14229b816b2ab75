/*
 * Builds the one-line summary of a speed-based move; a missing target leaves its name blank and
 * the rest of the text intact.
 */
#include "game/scenery/commands/TweenObjectPositionBySpeedBase.h"

#include "engine/core/GameObject.h"
#include "engine/flow/ValueText.h"

namespace velmo {

std::string TweenObjectPositionBySpeedBase::GetSummary() const {
    GameObject* o = ObjectToMove();
    return AxesText() + (o ? o->name : "") + " move to " + VectorText(position) + " by " +
           ValueText::FormatFloat(speed) + " and " + WaitText();
}

} // namespace velmo
