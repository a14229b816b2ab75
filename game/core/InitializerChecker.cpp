#include "game/core/InitializerChecker.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/KeptRoutineRunner.h"
#include "game/core/SceneLoad.h"
#include "game/core/VelmoMainManager.h"

namespace velmo {

Routine InitializerChecker::Bounce() {
    co_await Seconds(BOUNCE_DELAY);
    BouncingFlag() = false;
    MoveScene();
}

void InitializerChecker::MoveScene() {
    SceneLoadSetting s;
    s.sceneName = SceneLoad::SceneName::Initializer;
    s.fadeType = SceneLoadFadeType::None;
    SceneLoad::MoveScene(s, false);
}

void InitializerChecker::Awake() {
    Scene* active = Engine::Get().Scenes().GetActiveScene();
    if (!active || active->Name() == SceneLoad::SceneName::Initializer || VelmoMainManager::HasInitialized())
        return;
    for (GameObject* root : active->RootObjects())
        root->SetActive(false);
    // The delayed move must not belong to the objects just switched off, or it would die with them.
    if (BouncingFlag()) return;
    BouncingFlag() = true;
    Log::Info("Not initialized: back to start-up from '{}'", active->Name());
    KeptRoutineRunner::Run(Bounce());
}

} // namespace velmo
