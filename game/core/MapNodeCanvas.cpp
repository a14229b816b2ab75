#include "game/core/MapNodeCanvas.h"

#include "engine/core/ContentError.h"
#include "engine/core/Engine.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <algorithm>
#include <deque>
#include <set>
#include <unordered_map>

namespace velmo {

std::shared_ptr<MapNodeCanvas> MapNodeCanvas::GetMainMap() {
    auto map = Engine::Get().GetResources().Load<MapNodeCanvas>(RESOURCE_PATH);
    if (!map) Log::Error("The map graph '{}' is missing", RESOURCE_PATH);
    return map;
}

void MapNodeCanvas::OnLoaded(LoadContext& ctx) {
    const std::string where = "file '" + ctx.file + "'";
    std::set<int> roomIds;
    std::set<std::string> names;
    std::unordered_map<int, GateConnectionKnob*> gates;
    for (RoomNode& room : rooms) {
        if (!roomIds.insert(room.counterId).second)
            throw ContentError(where + ": two rooms have the id " + std::to_string(room.counterId));
        if (room.name.empty() || !names.insert(room.name).second)
            throw ContentError(where + ": room names must be unique and not empty ('" + room.name + "')");
        for (GateConnectionKnob& g : room.gates) {
            g.room_ = &room;
            if (!gates.emplace(g.counterId, &g).second)
                throw ContentError(where + ": two gates have the id " + std::to_string(g.counterId));
        }
    }
    for (RoomNode& room : rooms)
        for (GateConnectionKnob& g : room.gates) {
            g.connections_.clear();
            for (int id : g.connectionIds) {
                auto it = gates.find(id);
                if (it == gates.end())
                    throw ContentError(where + ": gate " + std::to_string(g.counterId) + " of room '" +
                                       room.name + "' connects to a gate " + std::to_string(id) +
                                       " that does not exist");
                g.connections_.push_back(it->second);
            }
        }
}

RoomNode* MapNodeCanvas::GetRoom(int counterId) {
    if (counterId < 0) return nullptr;
    for (RoomNode& r : rooms)
        if (r.counterId == counterId) return &r;
    return nullptr;
}

RoomNode* MapNodeCanvas::GetRoomByName(const std::string& name) {
    for (RoomNode& r : rooms)
        if (r.name == name) return &r;
    return nullptr;
}

GateConnectionKnob* MapNodeCanvas::GetGate(int counterId) {
    if (counterId < 0) return nullptr;
    for (RoomNode& r : rooms)
        for (GateConnectionKnob& g : r.gates)
            if (g.counterId == counterId) return &g;
    return nullptr;
}

std::vector<int> MapNodeCanvas::GetBlockedGateIdList() const {
    std::vector<int> ids;
    for (const RoomNode& r : rooms)
        for (const GateConnectionKnob& g : r.gates)
            if (g.blocked) ids.push_back(g.counterId);
    return ids;
}

void MapNodeCanvas::SetBlockedGatesFromIdList(const std::vector<int>& ids) {
    ResetBlockedGates();
    for (int id : ids)
        if (GateConnectionKnob* g = GetGate(id)) {
            g->blocked = true;
            if (GateConnectionKnob* other = g->FirstConnection()) other->blocked = true;
        }
}

void MapNodeCanvas::ResetBlockedGates() {
    for (RoomNode& r : rooms)
        for (GateConnectionKnob& g : r.gates)
            g.blocked = false;
}

std::vector<GateConnectionKnob*> MapNodeCanvas::ShortestPath(RoomNode* from, RoomNode* to,
                                                             bool avoidBlocked) {
    std::vector<GateConnectionKnob*> path;
    if (!from || !to || from == to) return path;
    std::unordered_map<RoomNode*, GateConnectionKnob*> reachedBy;
    std::deque<RoomNode*> queue{from};
    reachedBy[from] = nullptr;
    bool found = false;
    while (!queue.empty() && !found) {
        RoomNode* room = queue.front();
        queue.pop_front();
        for (GateConnectionKnob& g : room->gates) {
            GateConnectionKnob* next = g.FirstConnection();
            if (!next || !next->Room()) continue;
            if (avoidBlocked && (g.blocked || next->blocked)) continue;
            RoomNode* neighbour = next->Room();
            if (reachedBy.count(neighbour)) continue;
            reachedBy[neighbour] = &g;
            if (neighbour == to) {
                found = true;
                break;
            }
            queue.push_back(neighbour);
        }
    }
    if (!found) return path;
    for (RoomNode* at = to; at != from;) {
        GateConnectionKnob* g = reachedBy[at];
        path.push_back(g);
        at = g->Room();
    }
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace velmo
