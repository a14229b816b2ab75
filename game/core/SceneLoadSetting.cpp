#include "game/core/SceneLoadSetting.h"

#include "game/core/MapNodeCanvas.h"

namespace velmo {

std::string SceneLoadSetting::GetTargetSceneName() const {
    switch (targetType) {
    case TargetSceneToMoveType::SceneName:
        return sceneName;
    case TargetSceneToMoveType::Gate: {
        auto map = MapNodeCanvas::GetMainMap();
        GateConnectionKnob* g = map ? map->GetGate(moveToGate) : nullptr;
        return g && g->Room() ? g->Room()->name : std::string();
    }
    case TargetSceneToMoveType::Room: {
        auto map = MapNodeCanvas::GetMainMap();
        RoomNode* r = map ? map->GetRoom(moveToRoom) : nullptr;
        return r ? r->name : std::string();
    }
    }
    return {};
}

} // namespace velmo
