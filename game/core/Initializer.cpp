#include "game/core/Initializer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/flow/FlowRuntime.h"
#include "game/core/DisplayTiming.h"
#include "game/core/GameContext.h"
#include "game/core/GlobalVariableLibrary.h"
#include "game/core/SceneLoad.h"
#include "game/core/VelmoMainManager.h"
#include "game/core/VelmoSaveManager.h"
#include "game/core/VersionUtility.h"
#include "game/core/services/InputService.h"
#include "game/core/services/LocalizationService.h"
#include "game/core/services/ProgressService.h"
#include "game/core/services/StartupScreenService.h"

#include <SDL.h>

#include <system_error>

namespace velmo {

namespace fs = std::filesystem;

namespace {
constexpr const char* CALLER = "'Initializer'";
// The start-up goes on beside the online text update and waits for it only before leaving, at most this
// long after it began (real time); texts that arrive later are applied where they show.
constexpr double ONLINE_TEXT_WAIT_SECONDS = 3;

bool OnlineTextUpdateRunning() {
    LocalizationService* l = FindService<LocalizationService>();
    return l && l->OnlineUpdateRunning();
}

} // namespace

int Initializer::ClearCacheFolder(const fs::path& dir) {
    std::error_code ec;
    if (dir.empty() || !fs::is_directory(fs::symlink_status(dir, ec)) || dir == dir.root_path()) {
        Log::Warning("Cache refresh skipped: '{}' is not a plain folder", dir.string());
        return 0;
    }
    int removed = 0;
    std::vector<fs::path> entries;
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        entries.push_back(it->path());
    for (const fs::path& p : entries) {
        // remove_all deletes a link itself, never what it points at.
        if (fs::remove_all(p, ec) > 0 && !ec) ++removed;
        if (ec) Log::Warning("Cache refresh: cannot delete '{}': {}", p.string(), ec.message());
    }
    return removed;
}

void Initializer::Start() {
    StartRoutine(Init());
}

Routine Initializer::Init() {
    Engine& engine = Engine::Get();
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_DISABLE);

    const auto& stored = VelmoSaveManager::Instance().mainData.version;
    if (VersionUtility::Compare(engine.Config().appVersion, stored) > 0) {
        Log::Info("New version, delete cache");
        ClearCacheFolder(engine.Config().cacheDir);
    }
    auto* progress = Service<ProgressService>(CALLER);
    if (progress) progress->InitStoryPages(verevuvStoryLibrary);
    VelmoSaveManager::InitNewInstance();
    if (progress) progress->ReportStoredAchievements();
    FlowRuntime* rt = FlowRuntime::TryGet();
    Log::Info("Flowchart runtime: {}", rt ? rt->Name() : "none");
    auto* localization = Service<LocalizationService>(CALLER);
    if (localization) localization->Init();
    // The key bindings come back with the other stored settings (unreadable text gives the defaults).
    if (auto* input = Service<InputService>(CALLER))
        input->LoadBindings(VelmoSaveManager::Instance().mainData.keyBindingData);
    VelmoMainManager::SetInitialized();
    DisplayTiming::Apply(DisplayTiming::CurrentRefreshRate());
    if (auto* screens = Service<StartupScreenService>(CALLER))
        screens->HideLanguageChooser(chooseLanguageScreen.Get());
    co_await NextFrame();

    if (localization) localization->StartOnlineUpdate();
    onlineTextsAsked_ = Time::unscaledTime;
    auto& saves = VelmoSaveManager::Instance();
    const bool firstStart = !saves.mainData.activeLanguage || saves.mainData.activeLanguage->empty();
    if (localization) localization->SetActiveLanguage(saves.mainData.activeLanguage.value_or(""));
    if (firstStart) {
        saves.SaveMainData();
        Ref<Initializer> self(this);
        auto done = [self] {
            if (Initializer* i = self.Get()) i->StartRoutine(i->Loading());
        };
        if (auto* screens = Service<StartupScreenService>(CALLER))
            screens->ShowLanguageChooser(chooseLanguageScreen.Get(), done);
        else
            done();
    } else {
        StartRoutine(Loading());
    }
}

Routine Initializer::Loading() {
    co_await NextFrame();
    VelmoMainManager::ResetGame(true, false);
    if (!SceneLoad::PrevScene().empty()) {
        StartRoutine(MoveAfterTexts(SceneLoad::PrevScene()));
    } else if (GlobalVariableLibrary::Instance()->general_isExpoBuild->RuntimeValue()) {
        StartRoutine(MoveAfterTexts(nextScene));
    } else {
        Ref<Initializer> self(this);
        auto done = [self] {
            if (Initializer* i = self.Get()) i->GoToNextScreen();
        };
        if (auto* screens = Service<StartupScreenService>(CALLER))
            screens->StartSplash(splashScreen.Get(), done);
        else
            done();
    }
}

void Initializer::GoToNextScreen() {
    StartRoutine(MoveAfterTexts(nextScene));
}

Routine Initializer::MoveAfterTexts(std::string scene) {
    while (OnlineTextUpdateRunning() && Time::unscaledTime - onlineTextsAsked_ < ONLINE_TEXT_WAIT_SECONDS)
        co_await NextFrame();
    if (OnlineTextUpdateRunning())
        Log::Info("Online texts are still downloading; the start-up goes on and they apply when they arrive");
    SceneLoadSetting s;
    s.sceneName = scene;
    s.fadeType = SceneLoadFadeType::Fade;
    s.moveToPosition = {0, -1.02f};
    SceneLoad::MoveScene(s, false);
}

} // namespace velmo
