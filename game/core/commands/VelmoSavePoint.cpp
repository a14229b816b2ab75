#include "game/core/commands/VelmoSavePoint.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/MapNodeCanvas.h"
#include "game/core/RuntimeSaves.h"
#include "game/core/VelmoSaveManager.h"

namespace velmo {

void VelmoSavePoint::OnEnter() {
    std::string key;
    if (customRoom) {
        auto map = MapNodeCanvas::GetMainMap();
        RoomNode* room = map ? map->GetRoom(moveToRoom) : nullptr;
        if (room)
            key = room->name;
        else
            Log::Warning("{}: room {} is not in the map graph", Where(), moveToRoom.ToString());
    } else if (Scene* s = Engine::Get().Scenes().GetActiveScene()) {
        key = s->Name();
    }
    if (!key.empty()) {
        RuntimeSaves::AddSavePoint(key, key, RuntimeSaves::ChapterText());
        if (autoSave) VelmoSaveManager::AutoSave();
    }
    Continue();
}

} // namespace velmo
