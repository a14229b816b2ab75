/*
 * Names the current follower as the object for the inherited timed move, looking it up on each
 * call instead of storing it.
 */
#include "game/scenery/commands/TweenFollowerPositionByDuration.h"

#include "engine/flow/ValueText.h"
#include "game/world/CharacterFollower.h"
#include "game/world/FollowerManager.h"

namespace velmo {

// Null without a manager or a current follower; MoveOverDuration then logs a warning and goes on.
GameObject* TweenFollowerPositionByDuration::ObjectToMove() const {
    FollowerManager* m = FollowerManager::Instance();
    CharacterFollower* f = m ? m->CurrentFollower() : nullptr;
    return f ? f->gameObject() : nullptr;
}

std::string TweenFollowerPositionByDuration::GetSummary() const {
    return "follower move to " + VectorText(position) + " for " + ValueText::FormatFloat(duration) + " and " +
           WaitText();
}

} // namespace velmo
