#include "game/core/commands/ResetGame.h"

#include "game/core/VelmoMainManager.h"

namespace velmo {

void ResetGame::OnEnter() {
    VelmoMainManager::ResetGame(true, false);
    Continue();
}

} // namespace velmo
