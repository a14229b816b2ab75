#pragma once
#include "engine/flow/Command.h"
#include "game/core/RoomReference.h"

namespace velmo {

// Records a save point keyed by the current room (or a chosen one) and, with autoSave, writes slot 0 and
// the main file.
class VelmoSavePoint : public Command {
public:
    bool customRoom = false;
    RoomReference moveToRoom;
    bool autoSave = true;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("customRoom", customRoom);
        v("moveToRoom", moveToRoom);
        v("autoSave", autoSave);
    }
    std::string GetSummary() const override { return customRoom ? "CustomRoom" : "CurrentRoom"; }

protected:
    void OnEnter() override;
};

} // namespace velmo
