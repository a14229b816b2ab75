#include "game/core/commands/LoadSaveData.h"

#include "engine/core/Log.h"
#include "game/core/RuntimeSaves.h"
#include "game/core/VelmoSaveManager.h"

namespace velmo {

void LoadSaveData::OnEnter() {
    if (saveFile) {
        MirelSaveData record;
        std::string error;
        if (VelmoSaveManager::ParseSlot(saveFile->text, record, error))
            RuntimeSaves::Load(record);
        else
            Log::Error("{}: '{}' is not save data: {}", Where(), saveFile->Name(), error);
    }
    Continue();
}

} // namespace velmo
