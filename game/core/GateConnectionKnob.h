#pragma once
#include <string>
#include <vector>

namespace velmo {

class RoomNode;

// A gate port of a room node; `connections` are the gates it leads to (the first is used).
class GateConnectionKnob {
public:
    std::string name; // the port's name in the editor; may be empty
    int counterId = -1;
    bool blocked = false;
    std::vector<int> connectionIds; // as stored; resolved into `connections` when the map loads

    RoomNode* Room() const { return room_; }
    // For messages: the port's name, else "Gate " + its id.
    std::string DisplayName() const { return name.empty() ? "Gate " + std::to_string(counterId) : name; }
    // The gates it is connected to, as a new list.
    std::vector<GateConnectionKnob*> Connections() const { return connections_; }
    GateConnectionKnob* FirstConnection() const {
        return connections_.empty() ? nullptr : connections_.front();
    }

    template <class V> void Fields(V& v) {
        v("name", name);
        v("counterId", counterId);
        v("connections", connectionIds);
    }

private:
    friend class MapNodeCanvas;
    RoomNode* room_ = nullptr;
    std::vector<GateConnectionKnob*> connections_;
};

} // namespace velmo
