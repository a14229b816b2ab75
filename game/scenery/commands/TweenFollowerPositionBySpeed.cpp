/*
 * Names the current follower as the object for the inherited move at a speed, looking it up on
 * each call.
 */
#include "game/scenery/commands/TweenFollowerPositionBySpeed.h"

#include "engine/flow/ValueText.h"
#include "game/world/CharacterFollower.h"
#include "game/world/FollowerManager.h"

namespace velmo {

// Null without a manager or a current follower, a case in which MoveAtSpeed logs a warning and
// goes on.
GameObject* TweenFollowerPositionBySpeed::ObjectToMove() const {
    FollowerManager* m = FollowerManager::Instance();
    CharacterFollower* f = m ? m->CurrentFollower() : nullptr;
    return f ? f->gameObject() : nullptr;
}

std::string TweenFollowerPositionBySpeed::GetSummary() const {
    return AxesText() + "follower move to " + VectorText(position) + " by " + ValueText::FormatFloat(speed) +
           " and " + WaitText();
}

} // namespace velmo
