#include "game/core/KeptRoutineRunner.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace velmo {

KeptRoutineRunner& KeptRoutineRunner::Instance() {
    if (!instance_.IsValid()) {
        auto& scenes = Engine::Get().Scenes();
        GameObject* go = scenes.CreateGameObject("KeptRoutineRunner");
        scenes.DontDestroyOnLoad(go);
        instance_ = go->AddComponent<KeptRoutineRunner>();
    }
    return *instance_.Get();
}

RoutineHandle KeptRoutineRunner::Run(Routine routine) {
    return Instance().StartRoutine(std::move(routine));
}

void KeptRoutineRunner::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

} // namespace velmo
