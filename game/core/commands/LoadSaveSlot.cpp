#include "game/core/commands/LoadSaveSlot.h"

#include "engine/core/Log.h"
#include "game/core/VelmoSaveManager.h"

namespace velmo {

void LoadSaveSlot::OnEnter() {
    auto& saves = VelmoSaveManager::Instance();
    if (slot < 0 || slot >= VelmoSaveManager::MAX_SAVE_SLOT)
        Log::Warning("{}: {} is not a save slot (0..{}); nothing is loaded", Where(), slot,
                     VelmoSaveManager::MAX_SAVE_SLOT - 1);
    else if (!saves.SaveDataExist(slot))
        Log::Warning("{}: save slot {} is empty; nothing is loaded", Where(), slot);
    else
        saves.LoadSlot(slot);
    Continue();
}

} // namespace velmo
