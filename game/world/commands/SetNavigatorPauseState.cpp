#include "game/world/commands/SetNavigatorPauseState.h"

#include "engine/core/Log.h"
#include "game/world/CharacterNavigator.h"
#include "game/world/NavigatorManager.h"

namespace velmo {

namespace {
CharacterNavigator* Shown() {
    NavigatorManager* m = NavigatorManager::Instance();
    return m ? m->CurrentNavigator() : nullptr;
}
} // namespace

void SetNavigatorPauseState::OnEnter() {
    if (CharacterNavigator* n = Shown()) {
        if (pause.Value())
            n->Pause();
        else
            n->ChangeStateToIdle(false);
    } else {
        Log::Warning("{}: no navigator is shown", Where());
    }
    Continue();
}

} // namespace velmo
