#include "game/core/commands/VelmoSavePoint.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/flow/CommandLoadContext.h"
#include "engine/render/ScreenNotice.h"
#include "game/core/MapNodeCanvas.h"
#include "game/core/RuntimeSaves.h"
#include "game/core/SceneLoad.h"
#include "game/core/VelmoSaveManager.h"

namespace velmo {

void VelmoSavePoint::OnLoaded(CommandLoadContext& ctx) {
    if (!savedVariable) return;
    if (savedVariable->Type() != VariableType::Boolean)
        ctx.Fail("field 'savedVariable': variable '" + savedVariable->Key() + "' is " +
                 EnumName(savedVariable->Type()) + ", expected Boolean");
    if (savedVariable->isConstant)
        ctx.Fail("field 'savedVariable': variable '" + savedVariable->Key() + "' is constant");
}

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
    bool saved = false;
    if (!key.empty()) {
        RuntimeSaves::AddSavePoint(key, key, RuntimeSaves::ChapterText());
        saved = !autoSave || VelmoSaveManager::AutoSave();
    }
    if (!saved) Log::Warning("{}: the game was not saved", Where());
    if (savedVariable) {
        savedVariable->SetBool(saved);
    } else if (!saved && !key.empty()) {
        // A story that does not ask is told on screen, as a room change would be.
        if (ScreenNotice* notice = ScreenNotice::Current()) notice->Show(SceneLoad::AUTOSAVE_FAILED);
    }
    Continue();
}

} // namespace velmo
