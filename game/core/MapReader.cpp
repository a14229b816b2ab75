#include "game/core/MapReader.h"

#include "engine/core/Log.h"
#include "game/core/MapNodeCanvas.h"

namespace velmo {

void MapReader::Start() {
    auto map = MapNodeCanvas::GetMainMap();
    if (!map) return;
    RoomNode* from = map->GetRoom(startRoom);
    RoomNode* to = map->GetRoom(targetRoom);
    std::string path;
    for (GateConnectionKnob* g : map->ShortestPath(from, to)) {
        GateConnectionKnob* next = g->FirstConnection();
        path += (path.empty() ? "" : " -> ") + g->DisplayName() + " (" +
                (next && next->Room() ? next->Room()->name : "?") + ")";
    }
    Log::Info("Path from {} to {}: {}", from ? from->name : "?", to ? to->name : "?",
              path.empty() ? "none" : path);
}

} // namespace velmo
