#include "game/core/commands/MoveScene.h"

#include "game/core/SceneLoad.h"

namespace velmo {

void MoveScene::OnEnter() {
    SceneLoad::MoveScene(sceneLoadSetting, autoSave);
    Continue();
}

} // namespace velmo
