#pragma once
#include <string>

namespace velmo {

// A room of the map graph by counter id; -1 means none.
struct RoomReference {
    int roomCounterId = -1;
    bool IsSet() const { return roomCounterId >= 0; }
    bool operator==(const RoomReference&) const = default;
    std::string ToString() const { return std::to_string(roomCounterId); }
    template <class V> void Fields(V& v) { v("roomCounterId", roomCounterId); }
};

} // namespace velmo
