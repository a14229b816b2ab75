#pragma once
#include "engine/flow/Command.h"
#include "engine/flow/ValueData.h"
#include "game/core/RoomReference.h"

namespace velmo {

// Records a save point keyed by the current room (or a chosen one) and, with autoSave, writes slot 0 and
// the main file. `savedVariable` (a Boolean of the flowchart, optional) tells the story how it went: true
// when the save point was recorded and, with autoSave, both files reached the disk. Without one, a failed
// write shows the notice a room change shows.
class VelmoSavePoint : public Command {
public:
    bool customRoom = false;
    RoomReference moveToRoom;
    bool autoSave = true;
    VariableRef savedVariable;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("customRoom", customRoom);
        v("moveToRoom", moveToRoom);
        v("autoSave", autoSave);
        v("savedVariable", savedVariable);
    }
    std::string GetSummary() const override { return customRoom ? "CustomRoom" : "CurrentRoom"; }
    void OnLoaded(CommandLoadContext& ctx) override;

protected:
    void OnEnter() override;
};

} // namespace velmo
