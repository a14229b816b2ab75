#pragma once
#include "engine/core/Vec2.h"
#include "game/core/GateConnectionKnob.h"
#include "game/core/RoomReference.h"

#include <string>
#include <vector>

namespace velmo {

// A room of the map graph; its name is the name of its scene, its ports are its gates.
class RoomNode {
public:
    std::string name;
    int counterId = -1;
    Vec2 roomSize{100, 100};
    std::vector<GateConnectionKnob> gates;

    bool CheckIfSameWithRoomReference(const RoomReference& r) const { return counterId == r.roomCounterId; }

    template <class V> void Fields(V& v) {
        v("name", name);
        v("counterId", counterId);
        v("roomSize", roomSize);
        v("gates", gates);
    }
};

} // namespace velmo
