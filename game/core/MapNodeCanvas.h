#pragma once
#include "engine/core/Asset.h"
#include "game/core/GateReference.h"
#include "game/core/RoomNode.h"
#include "game/core/RoomReference.h"

#include <memory>
#include <string>
#include <vector>

namespace velmo {

// The town as one graph: rooms are nodes, gates are their ports, connected gates lead into each other.
// Read-only content except the gates' blocked flags, which live in memory for the run.
// Content: {"type": "MapNodeCanvas", "nodeCounter": N, "gateCounter": N, "rooms": [{"name", "counterId",
// "gates": [{"name" (optional), "counterId", "connections": [gate ids]}]}]}.
class MapNodeCanvas : public Asset {
public:
    static constexpr const char* RESOURCE_PATH = "VELMO_MapEditor/VELMO_MAP";

    std::string canvasName = "Map";
    int nodeCounter = 0;
    int gateCounter = 0;
    std::vector<RoomNode> rooms;

    // The graph from the resource store (null, logged, when the content has none).
    static std::shared_ptr<MapNodeCanvas> GetMainMap();

    RoomNode* GetRoom(const RoomReference& r) { return GetRoom(r.roomCounterId); }
    RoomNode* GetRoom(int counterId);
    RoomNode* GetRoomByName(const std::string& name);
    GateConnectionKnob* GetGate(const GateReference& g) { return GetGate(g.gateCounterId); }
    GateConnectionKnob* GetGate(int counterId);

    std::vector<int> GetBlockedGateIdList() const;
    // Unblocks all, then blocks every listed gate and the gate at its first connection.
    void SetBlockedGatesFromIdList(const std::vector<int>& ids);
    void ResetBlockedGates();

    // The gates to take from one room to another by breadth-first search (empty when the same room or
    // unreachable). With avoidBlocked, blocked gates and gates leading to blocked ones are skipped.
    std::vector<GateConnectionKnob*> ShortestPath(RoomNode* from, RoomNode* to, bool avoidBlocked = false);

    template <class V> void Fields(V& v) {
        v("name", canvasName);
        v("nodeCounter", nodeCounter);
        v("gateCounter", gateCounter);
        v("rooms", rooms);
    }
    // Checks ids are unique and connections exist; links gates to rooms and to each other.
    void OnLoaded(LoadContext& ctx) override;
};

} // namespace velmo
