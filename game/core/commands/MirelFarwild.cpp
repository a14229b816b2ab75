#include "game/core/commands/MirelFarwild.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameContext.h"
#include "game/core/KeptRoutineRunner.h"
#include "game/core/SceneLoad.h"
#include "game/core/services/CompanionService.h"

namespace velmo {

namespace {
// Lives on a kept object: the swap unloads the scene of the flowchart that asked for it.
Routine Swap(std::string current, std::string target, Continuation done, bool* swapping) {
    auto& scenes = Engine::Get().Scenes();
    auto load = scenes.LoadSceneAsync(target, LoadSceneMode::Additive);
    while (!load->isDone)
        co_await NextFrame();
    if (load->failed) {
        Log::Error("Farwild: '{}' could not be loaded: {}", target, load->error);
    } else {
        if (Scene* s = scenes.GetSceneByName(target)) scenes.SetActiveScene(s);
        if (Scene* old = scenes.GetSceneByName(current)) {
            if (auto* companions = FindService<CompanionService>()) companions->KeepThroughUnload();
            auto unload = scenes.UnloadSceneAsync(old);
            while (!unload->isDone)
                co_await NextFrame();
        }
    }
    *swapping = false;
    done.Continue();
}
} // namespace

void MirelFarwild::OnEnter() {
    auto& scenes = Engine::Get().Scenes();
    if (SwappingFlag() || SceneLoad::AnyChangeRunning()) {
        Log::Warning("{}: refused while a scene change or another swap runs", Where());
        Continue();
        return;
    }
    Scene* active = scenes.GetActiveScene();
    currentScene = active ? active->Name() : std::string();
    const std::string target = isEnteringFarwild ? farwildArea : scene;
    SwappingFlag() = true;
    KeptRoutineRunner::Run(Swap(currentScene, target, MakeContinuation(), &SwappingFlag()));
}

} // namespace velmo
