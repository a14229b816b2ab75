#include "game/core/VelmoMainManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/flow/FlowRuntime.h"
#include "engine/flow/Flowchart.h"
#include "engine/platform/Platform.h"
#include "game/core/GameContext.h"
#include "game/core/GlobalFlowchart.h"
#include "game/core/GlobalVariableLibrary.h"
#include "game/core/MapNodeCanvas.h"
#include "game/core/SceneLoad.h"
#include "game/core/TimeManager.h"
#include "game/core/UniversalVariableManager.h"
#include "game/core/services/BookMenuService.h"
#include "game/core/services/CameraService.h"
#include "game/core/services/CodeLockService.h"
#include "game/core/services/CompanionService.h"
#include "game/core/services/DialogueService.h"
#include "game/core/services/InteractionMenuService.h"
#include "game/core/services/PauseMenuService.h"
#include "game/core/services/PlayerService.h"
#include "game/core/services/ProgressService.h"

namespace velmo {

VelmoMainManager::RunState& VelmoMainManager::Run() {
    return GameState<RunState>();
}

namespace {

// Menus that are not part of this content count as closed.
template <class S> bool IsOpen() {
    S* s = FindService<S>();
    return s && s->IsOpen();
}
} // namespace

bool VelmoMainManager::IsPrologue() {
    return GlobalVariableLibrary::Instance()->general_isPrologue->RuntimeValue();
}

bool VelmoMainManager::NeedToPauseGame() {
    return IsOpen<PauseMenuService>() || IsOpen<InteractionMenuService>() || IsOpen<BookMenuService>() ||
           (SceneLoad::Instance() && SceneLoad::Instance()->IsLoading());
}

void VelmoMainManager::SetInitialized() {
    Log::Info("Initialized");
    RunState& run = Run();
    run.hasInitialized = true;
    if (run.instance.IsValid()) return;
    auto& scenes = Engine::Get().Scenes();
    GameObject* go = scenes.CreateGameObject("VelmoMainManager");
    scenes.DontDestroyOnLoad(go);
    run.instance = go->AddComponent<VelmoMainManager>();
}

void VelmoMainManager::SetPlayerControl(bool enable) {
    if (auto* p = Service<PlayerService>("'VelmoMainManager.SetPlayerControl'"))
        p->SetControllable(enable, true);
}

void VelmoMainManager::ResetGame(bool resetSessionData, bool resetUniversalVariable) {
    constexpr const char* CALLER = "'VelmoMainManager.ResetGame'";
    if (resetSessionData) {
        auto* progress = Service<ProgressService>(CALLER);
        SetCurrentSessionData(SessionData::NewSessionData(progress ? progress->PageLibraryLength() : 0));
        if (progress) progress->InitStartingItems(*Run().currentSessionData);
    }
    if (resetUniversalVariable) UniversalVariableManager::Reset();
    if (FlowRuntime* rt = FlowRuntime::TryGet())
        for (Flowchart* fc : rt->FindAllFlowcharts(true))
            fc->StopAllBlocks();
    if (GlobalFlowchart* g = GlobalFlowchart::GetFlowchart()) g->Reset(true, true);
    if (auto* cam = Service<CameraService>(CALLER)) cam->Reset();
    if (auto map = Engine::Get().GetResources().Load<MapNodeCanvas>(MapNodeCanvas::RESOURCE_PATH))
        map->ResetBlockedGates();
    if (auto* companions = Service<CompanionService>(CALLER)) {
        companions->ResetFollower();
        companions->ResetNavigator();
    }
    TimeManager::Instance().Reset();
    if (auto* lock = Service<CodeLockService>(CALLER)) lock->Hide();
    if (auto* dialogue = Service<DialogueService>(CALLER)) dialogue->HideChoiceBox();
    if (auto* wheel = Service<InteractionMenuService>(CALLER)) wheel->Close();
}

void VelmoMainManager::SwitchPlatformType() {
    auto& overridePlatform = Run().overridePlatform;
    if (!overridePlatform)
        overridePlatform = Platform::Playstation;
    else {
        int next = static_cast<int>(*overridePlatform) + 1;
        overridePlatform = next >= PLATFORM_COUNT ? Platform::Pc : static_cast<Platform>(next);
    }
}

void VelmoMainManager::Update() {
    RunState& run = Run();
    if (!NeedToPauseGame() && run.isIngame && run.currentSessionData)
        run.currentSessionData->AddPlayTime(Time::unscaledDeltaTime);
#ifndef NDEBUG
    if (velmo::Platform* p = velmo::Platform::Current()) {
        if (p->Input().KeyDown(SDL_SCANCODE_F2)) SwitchPlatformType();
        if (p->Input().KeyDown(SDL_SCANCODE_F3)) {
            auto& trailer = *GlobalVariableLibrary::Instance()->general_isTrailerBuild;
            trailer.SetRuntimeValue(!trailer.RuntimeValue());
        }
    }
#endif
}

void VelmoMainManager::OnDestroy() {
    if (GameContext::Current() && Run().instance.Get() == this) Run().instance.Reset();
}

} // namespace velmo
