#include "game/core/commands/IfSaveSlotExists.h"

#include "game/core/VelmoSaveManager.h"

namespace velmo {

bool IfSaveSlotExists::EvaluateCondition() {
    return VelmoSaveManager::Instance().SaveDataExist(slot);
}

} // namespace velmo
