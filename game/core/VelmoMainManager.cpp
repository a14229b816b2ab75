#include "game/core/VelmoMainManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "game/core/TimeManager.h"

namespace velmo {

VelmoMainManager::Hooks& VelmoMainManager::GetHooks() {
    static Hooks hooks;
    return hooks;
}

bool VelmoMainManager::IsPrologue() {
    auto& h = GetHooks();
    return h.globalBool && h.globalBool("general_isPrologue");
}

bool VelmoMainManager::NeedToPauseGame() {
    auto& h = GetHooks();
    auto holds = [](const std::function<bool()>& f) { return f && f(); };
    return holds(h.pauseMenuOpen) || holds(h.interactionMenuOpen) || holds(h.bookMenuOpen) ||
           holds(h.sceneLoading);
}

void VelmoMainManager::SetInitialized() {
    Log::Info("Initialized");
    hasInitialized = true;
    if (instance.IsValid()) return;
    auto& scenes = Engine::Get().Scenes();
    GameObject* go = scenes.CreateGameObject("VelmoMainManager");
    scenes.DontDestroyOnLoad(go);
    instance = go->AddComponent<VelmoMainManager>();
}

void VelmoMainManager::SetPlayerControl(bool enable) {
    if (auto& f = GetHooks().setPlayerControl) f(enable);
}

void VelmoMainManager::ResetGame(bool resetSessionData, bool resetUniversalVariable) {
    auto& h = GetHooks();
    auto run = [](const std::function<void()>& f) {
        if (f) f();
    };
    if (resetSessionData) {
        SetCurrentSessionData(SessionData::NewSessionData(h.pageLibraryLength ? h.pageLibraryLength() : 0));
        if (h.initStartingItems) h.initStartingItems(*currentSessionData);
    }
    if (resetUniversalVariable) run(h.resetUniversalVariables);
    run(h.stopAllFlowcharts);
    run(h.resetGlobalFlowchart);
    run(h.resetCamera);
    run(h.resetBlockedGates);
    run(h.resetFollower);
    run(h.resetNavigator);
    TimeManager::Instance().Reset();
    run(h.hideCodeLock);
    run(h.hideChoiceBox);
    run(h.closeInteractionMenu);
}

void VelmoMainManager::SwitchPlatformType() {
    if (!overridePlatform)
        overridePlatform = Platform::Playstation;
    else {
        int next = static_cast<int>(*overridePlatform) + 1;
        overridePlatform = next >= PLATFORM_COUNT ? Platform::Pc : static_cast<Platform>(next);
    }
}

void VelmoMainManager::ResetStatics() {
    instance.Reset();
    hasInitialized = false;
    isIngame = true;
    currentSessionData.reset();
    overridePlatform.reset();
}

void VelmoMainManager::Update() {
    if (!NeedToPauseGame() && isIngame && currentSessionData)
        currentSessionData->AddPlayTime(Time::unscaledDeltaTime);
#ifndef NDEBUG
    if (velmo::Platform* p = velmo::Platform::Current()) {
        if (p->Input().KeyDown(SDL_SCANCODE_F2)) SwitchPlatformType();
        auto& h = GetHooks();
        if (p->Input().KeyDown(SDL_SCANCODE_F3) && h.globalBool && h.setGlobalBool)
            h.setGlobalBool("general_isTrailerBuild", !h.globalBool("general_isTrailerBuild"));
    }
#endif
}

void VelmoMainManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

} // namespace velmo
