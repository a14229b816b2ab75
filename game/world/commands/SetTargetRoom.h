#pragma once
#include "engine/flow/Command.h"
#include "game/core/RoomReference.h"

#include <string>

namespace velmo {

// Leads the navigator to a room (and there, optionally, to a named object).
class SetTargetRoom : public Command {
public:
    RoomReference roomRef;
    std::string targetObject;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("roomRef", roomRef);
        v("targetObject", targetObject);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
