/*
 * Names the current navigator as the object for the inherited move at a speed, looking it up on
 * each call.
 */
#include "game/scenery/commands/TweenNavigatorPositionBySpeed.h"

#include "engine/flow/ValueText.h"
#include "game/world/CharacterNavigator.h"
#include "game/world/NavigatorManager.h"

namespace velmo {

// Null without a manager or a current navigator, a case in which MoveAtSpeed logs a warning and
// goes on.
GameObject* TweenNavigatorPositionBySpeed::ObjectToMove() const {
    NavigatorManager* m = NavigatorManager::Instance();
    CharacterNavigator* n = m ? m->CurrentNavigator() : nullptr;
    return n ? n->gameObject() : nullptr;
}

std::string TweenNavigatorPositionBySpeed::GetSummary() const {
    return AxesText() + " move to " + VectorText(position) + " by " + ValueText::FormatFloat(speed) +
           " and " + WaitText();
}

} // namespace velmo
