#include "game/world/commands/ResetBlockedGates.h"

#include "engine/core/Log.h"
#include "game/core/MapNodeCanvas.h"
#include "game/world/CharacterNavigator.h"
#include "game/world/NavigatorManager.h"

namespace velmo {

void ResetBlockedGates::OnEnter() {
    if (auto map = MapNodeCanvas::GetMainMap()) map->ResetBlockedGates();
    if (NavigatorManager* m = NavigatorManager::Instance()) m->UpdatePath();
    Continue();
}

} // namespace velmo
