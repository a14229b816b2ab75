#include "game/world/commands/RemoveNavigator.h"

#include "engine/core/Log.h"
#include "game/world/CharacterNavigator.h"
#include "game/world/NavigatorManager.h"

namespace velmo {

void RemoveNavigator::OnEnter() {
    if (NavigatorManager* m = NavigatorManager::Instance())
        m->RemoveNavigator(setCurrentNavigatorNull, clearTargetRoom);
    else
        Log::Warning("{}: there is no navigator manager", Where());
    Continue();
}

} // namespace velmo
