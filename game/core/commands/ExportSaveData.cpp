#include "game/core/commands/ExportSaveData.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/RuntimeSaves.h"
#include "game/core/VelmoSaveManager.h"

#include <SDL.h>

namespace velmo {

void ExportSaveData::OnEnter() {
    if (SaveHistory* h = RuntimeSaves::GetSaveHistory()) {
        MirelSaveData record("", Engine::Get().Config().appVersion);
        record.saveHistory = SaveHistory::Duplicate(*h);
        std::string text = VelmoSaveManager::SlotJson(record);
        if (SDL_SetClipboardText(text.c_str()) != 0)
            Log::Warning("Could not put the save data on the clipboard: {}", SDL_GetError());
        else
            Log::Info("Save data copied to the clipboard");
    }
    Continue();
}

} // namespace velmo
