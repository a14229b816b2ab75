#include "game/world/commands/PlayNavigatorAnimState.h"

#include "engine/core/Log.h"
#include "game/world/CharacterNavigator.h"
#include "game/world/NavigatorManager.h"

namespace velmo {

std::string PlayNavigatorAnimState::GetSummary() const {
    return std::string(EnumName(navigator)) + " (" +
           NavigatorManager::AnimationStateName(navigator, animationEnumIndex).value_or("?") + ")";
}

void PlayNavigatorAnimState::OnEnter() {
    NavigatorManager* m = NavigatorManager::Instance();
    CharacterNavigator* n = m ? m->GetNavigator(navigator) : nullptr;
    const auto state = NavigatorManager::AnimationStateName(navigator, animationEnumIndex);
    if (!n)
        Log::Warning("{}: there is no navigator {}", Where(), EnumName(navigator));
    else if (!state)
        Log::Warning("{}: {} is no animation of navigator {}", Where(), animationEnumIndex,
                     EnumName(navigator));
    else if (Animator* a = n->Anim(); a && a->HasState(*state)) {
        a->Play(*state, 0, 0);
        a->Update(0);
    }
    Continue();
}

} // namespace velmo
