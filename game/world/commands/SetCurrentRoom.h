#pragma once
#include "engine/flow/Command.h"
#include "game/core/RoomReference.h"

namespace velmo {

// Tells the navigator which room the player is in (the room set-up does this itself).
class SetCurrentRoom : public Command {
public:
    RoomReference roomRef;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("roomRef", roomRef);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
