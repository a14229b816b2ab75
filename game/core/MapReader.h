#pragma once
#include "engine/core/Component.h"
#include "game/core/RoomReference.h"

namespace velmo {

// Debug helper: logs the gates to take from `startRoom` to `targetRoom` when it starts.
class MapReader : public Component {
public:
    RoomReference startRoom;
    RoomReference targetRoom;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("startRoom", startRoom);
        v("targetRoom", targetRoom);
    }

protected:
    void Start() override;
};

} // namespace velmo
