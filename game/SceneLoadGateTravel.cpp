#include "game/SceneLoadGateTravel.h"

#include "game/core/SceneLoad.h"

namespace velmo {

void SceneLoadGateTravel::Travel(const GateTravelRequest& r) {
    SceneLoadSetting setting;
    setting.targetType = TargetSceneToMoveType::Gate;
    setting.moveToGate = r.moveToGate;
    setting.isDirectLeft = r.isDirectLeft;
    setting.fadeType = SceneLoadFadeType::Eye;
    setting.loadSceneMode = r.loadSceneMode;
    SceneLoad::MoveScene(setting, r.autoSave);
}

} // namespace velmo
