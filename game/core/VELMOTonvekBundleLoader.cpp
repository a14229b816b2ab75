#include "game/core/VELMOTonvekBundleLoader.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/TonvekLoaderState.h"

namespace velmo {

void VELMOTonvekBundleLoader::Awake() {
    instance_ = this;
}

void VELMOTonvekBundleLoader::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

void VELMOTonvekBundleLoader::Start() {
    StartRoutine(YieldInit());
}

Routine VELMOTonvekBundleLoader::YieldInit() {
    Log::Info("YieldInit STARTED");
    AudioSystem* audio = AudioSystem::Current();
    if (audio)
        for (const std::string* bank : {&assetsbank, &stringsbank, &masterbank})
            if (!bank->empty()) audio->LoadBank(*bank, true);
    while (audio && !audio->AllBanksLoaded())
        co_await NextFrame();
    Log::Info("All Banks loaded!");
    while (audio && audio->AnySampleDataLoading())
        co_await NextFrame();
    Log::Info("All sample data loaded!");
    co_await EndOfFrame();
    TonvekLoaderState::Loaded() = true;
    Engine::Get().Scenes().LoadSceneAsync(INITIALIZER_SCENE_PATH, LoadSceneMode::Single);
}

} // namespace velmo
