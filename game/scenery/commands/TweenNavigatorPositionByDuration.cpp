/*
 * Names the current navigator as the object for the inherited timed move, looking it up on each
 * call instead of storing it.
 */
#include "game/scenery/commands/TweenNavigatorPositionByDuration.h"

#include "engine/flow/ValueText.h"
#include "game/world/CharacterNavigator.h"
#include "game/world/NavigatorManager.h"

namespace velmo {

// Null without a manager or a current navigator; MoveOverDuration then logs a warning and goes on.
GameObject* TweenNavigatorPositionByDuration::ObjectToMove() const {
    NavigatorManager* m = NavigatorManager::Instance();
    CharacterNavigator* n = m ? m->CurrentNavigator() : nullptr;
    return n ? n->gameObject() : nullptr;
}

std::string TweenNavigatorPositionByDuration::GetSummary() const {
    return "Navigator move to " + VectorText(position) + " for " + ValueText::FormatFloat(duration) +
           " and " + WaitText();
}

} // namespace velmo
