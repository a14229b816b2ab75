/*
 * Builds the summary text of a timed player move from position and duration; the ease does not
 * appear in it.
 */
#include "game/scenery/commands/TweenPlayerPositionByDuration.h"

#include "engine/flow/ValueText.h"

namespace velmo {

std::string TweenPlayerPositionByDuration::GetSummary() const {
    return "Player to " + VectorText(position) + " for " + ValueText::FormatFloat(duration);
}

} // namespace velmo
