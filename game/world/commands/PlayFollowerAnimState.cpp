#include "game/world/commands/PlayFollowerAnimState.h"

#include "engine/core/Log.h"
#include "game/world/CharacterFollower.h"
#include "game/world/FollowerManager.h"

namespace velmo {

std::string PlayFollowerAnimState::GetSummary() const {
    return std::string(EnumName(followerType)) + " (" +
           FollowerManager::AnimationStateName(followerType, animationEnumIndex).value_or("?") + ")";
}

void PlayFollowerAnimState::OnEnter() {
    FollowerManager* m = FollowerManager::Instance();
    CharacterFollower* f = m ? m->GetFollower(followerType) : nullptr;
    const auto state = FollowerManager::AnimationStateName(followerType, animationEnumIndex);
    if (!f)
        Log::Warning("{}: there is no follower {}", Where(), EnumName(followerType));
    else if (!state)
        Log::Warning("{}: {} is no animation of follower {}", Where(), animationEnumIndex,
                     EnumName(followerType));
    else if (Animator* a = f->Anim(); a && a->HasState(*state)) {
        a->Play(*state, 0, 0);
        a->Update(0);
    }
    Continue();
}

} // namespace velmo
