/*
 * Builds the summary text of a player move from its target position and speed.
 */
#include "game/scenery/commands/TweenPlayerPositionBySpeed.h"

#include "engine/flow/ValueText.h"

namespace velmo {

std::string TweenPlayerPositionBySpeed::GetSummary() const {
    return "Player to " + VectorText(position) + " by " + ValueText::FormatFloat(speed);
}

} // namespace velmo
