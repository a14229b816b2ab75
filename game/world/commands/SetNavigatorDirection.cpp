#include "game/world/commands/SetNavigatorDirection.h"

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

void SetNavigatorDirection::OnEnter() {
    if (CharacterNavigator* n = Shown())
        n->UpdateDirection(!flipX);
    else
        Log::Warning("{}: no navigator is shown", Where());
    Continue();
}

} // namespace velmo
