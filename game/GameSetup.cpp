#include "game/GameSetup.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/flow/FlowRuntime.h"
#include "engine/flow/Flowchart.h"
#include "engine/render/Animator.h"
#include "game/camera/VelmoMainCamera.h"
#include "game/core/GlobalFlowchart.h"
#include "game/core/InitializerChecker.h"
#include "game/core/MapInfo.h"
#include "game/core/MapNodeCanvas.h"
#include "game/core/RuntimeSaves.h"
#include "game/core/SavePointData.h"
#include "game/core/SceneFlowHooks.h"
#include "game/core/SceneLoad.h"
#include "game/core/TonvekLoaderState.h"
#include "game/core/UniversalVariableManager.h"
#include "game/core/VelmoMainManager.h"
#include "game/core/VelmoSaveManager.h"
#include "game/core/commands/MirelFarwild.h"
#include "game/dialogue/DialogBox.h"
#include "game/dialogue/DialogPosition.h"
#include "game/dialogue/OrrinDialogMenuBox.h"
#include "game/dialogue/VelmoCharacterNameLibrary.h"
#include "game/dialogue/WriterPause.h"
#include "game/text/ButtonLegendManager.h"
#include "game/text/LocalizationManager.h"
#include "game/text/LocalizedText.h"
#include "game/world/InteractableObject.h"
#include "game/world/WorldHooks.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/controls/InputManager.h"
#include "game/core/Gate.h"
#include "game/core/SceneFlowHooks.h"
#include "game/core/SceneLoad.h"
#include "game/world/CharacterInteract.h"
#include "game/world/InteractableObject_MoveScene.h"
#include "game/world/InteractableObject_ShowIcon.h"
#include "game/world/PlayerController.h"
#include "game/world/WorldHooks.h"

#include <memory>

namespace velmo {

namespace {

GlobalFlowchart* Global() {
    return GlobalFlowchart::GetFlowchart();
}

// Content that defines global variables (or its own global flowchart) gets one; engine-only content does not.
bool ContentHasGlobals(Engine& engine) {
    auto& res = engine.GetResources();
    return !res.List(GlobalFlowchart::GLOBAL_VARIABLE_RESOURCE_FOLDER_PATH).empty() ||
           res.LoadTemplate(GlobalFlowchart::GLOBAL_FLOWCHART_RESOURCE_PATH) != nullptr;
}

void InstallCoreHooks() {
    auto& main = VelmoMainManager::GetHooks();
    main.stopAllFlowcharts = [] {
        if (FlowRuntime* rt = FlowRuntime::TryGet())
            for (Flowchart* fc : rt->FindAllFlowcharts(true))
                fc->StopAllBlocks();
    };
    main.resetGlobalFlowchart = [] {
        if (GlobalFlowchart* g = Global()) g->Reset(true, true);
    };
    main.resetUniversalVariables = [] { UniversalVariableManager::Reset(); };
    main.resetBlockedGates = [] {
        if (auto map = Engine::Get().GetResources().Load<MapNodeCanvas>(MapNodeCanvas::RESOURCE_PATH))
            map->ResetBlockedGates();
    };
    main.globalBool = [](const std::string& key) {
        GlobalFlowchart* g = GlobalFlowchart::Existing();
        Variable* v = g ? g->GetVariable(key) : nullptr;
        return v && v->GetBool();
    };
    main.setGlobalBool = [](const std::string& key, bool value) {
        GlobalFlowchart* g = GlobalFlowchart::Existing();
        if (Variable* v = g ? g->GetVariable(key) : nullptr) v->SetValue(value);
    };

    auto& sp = SavePointData::GetHooks();
    sp.chapter = [] { return Global() ? Global()->GetIntegerVariable("general_chapter") : 0; };
    sp.setChapter = [](int c) {
        if (Global()) Global()->SetIntegerVariable("general_chapter", c);
    };
    sp.dialogueLog = [] { return Global() ? Global()->logDialogList : std::vector<LogDialogData>{}; };
    sp.setDialogueLog = [](std::vector<LogDialogData> log) {
        if (Global()) Global()->logDialogList = std::move(log);
    };
    sp.onceList = [] { return Global() ? Global()->encounteredCommandOnceList : std::vector<std::string>{}; };
    sp.setOnceList = [](std::vector<std::string> once) {
        if (Global()) Global()->encounteredCommandOnceList = std::move(once);
    };
    sp.repairContext = [] {
        SessionRepairContext ctx;
        ctx.intVar = [](const std::string& k) { return Global() ? Global()->GetIntegerVariable(k) : 0; };
        ctx.floatVar = [](const std::string& k) { return Global() ? Global()->GetFloatVariable(k) : 0.0f; };
        ctx.boolVar = [](const std::string& k) { return Global() && Global()->GetBooleanVariable(k); };
        ctx.onceListHas = [](const std::string& k) {
            return Global() && Global()->CheckIfEncounteredCommandOnce(k);
        };
        auto& h = VelmoMainManager::GetHooks();
        ctx.pageLibraryLength = h.pageLibraryLength ? h.pageLibraryLength() : 0;
        return ctx;
    };
    sp.savePointLoaded = [](const std::string& key) {
        if (SaveManager* m = RuntimeSaves::Manager()) m->NotifySavePointLoaded(key);
    };
    // Back to the saved room through the scene pipeline; the snapshot is restored before the room's new
    // save point is recorded.
    sp.requestSceneChange = [](const SavePointData& snapshot) {
        auto copy = std::make_shared<SavePointData>(snapshot);
        SceneLoadSetting s;
        s.targetType = TargetSceneToMoveType::SceneName;
        s.sceneName = snapshot.sceneName;
        s.fadeType = SceneLoadFadeType::FadeIn;
        s.fadeColor = {0, 0, 0, 1};
        s.fadeTimer = 0.75f;
        s.waitTimer = 1;
        s.moveToPosition = snapshot.charPos.xy();
        s.playerControl = snapshot.playerControllable;
        s.onSceneLoadedActionBeforeSave = [copy](Scene& scene, LoadSceneMode) {
            SavePointData::Restore(*copy, scene.Name());
        };
        SceneLoad::MoveScene(s, false);
    };
    sp.cameraPosition = [] {
        VelmoMainCamera* cam = VelmoMainCamera::Instance();
        return cam ? cam->transform().Position() : Vec3{};
    };
    sp.setCameraPosition = [](Vec3 p) {
        if (VelmoMainCamera* cam = VelmoMainCamera::Instance()) cam->transform().SetPosition(p);
    };

    main.sceneLoading = [] {
        SceneLoad* loader = SceneLoad::Instance();
        return loader && loader->IsLoading();
    };
    main.resetCamera = [] {
        if (VelmoMainCamera* cam = VelmoMainCamera::Instance()) cam->Reset();
    };

    auto& saves = VelmoSaveManager::GetHooks();
    saves.currentHistory = []() -> const SaveHistory* { return RuntimeSaves::GetSaveHistory(); };
    saves.load = [](const std::string& key) { RuntimeSaves::Load(key); };
    saves.universalValue = [](const std::string& key) -> std::optional<std::string> {
        GlobalFlowchart* g = GlobalFlowchart::Existing();
        Variable* v = g ? g->GetVariable(key) : nullptr;
        if (!v) return std::nullopt;
        return v->ToText();
    };
}


// The player, the scene pipeline, the audio manager and the localisation reach each other through these.
void InstallWorldHooks() {
    auto player = []() -> PlayerController* { return PlayerController::Instance(); };

    auto& world = WorldHooks::Get();
    world.moveSceneUsingGate = [](const GateTravelRequest& r) {
        SceneLoadSetting setting;
        setting.targetType = TargetSceneToMoveType::Gate;
        setting.moveToGate = r.moveToGate;
        setting.isDirectLeft = r.isDirectLeft;
        setting.fadeType = SceneLoadFadeType::Eye;
        setting.loadSceneMode = r.loadSceneMode;
        SceneLoad::MoveScene(setting, r.autoSave);
    };
    world.playOneShot = [](const std::string& path) {
        if (AudioManager* a = AudioManager::Instance()) a->PlaySFX(path);
    };

    auto& flow = SceneFlowHooks::Get();
    // Scenes without the real player (tests, tools) still have whatever is tagged "Player".
    flow.player = [player]() -> GameObject* {
        return player() ? player()->gameObject() : Engine::Get().Scenes().FindWithTag("Player");
    };
    flow.setPlayerControllable = [player](bool c, bool changeState) {
        if (player()) player()->SetControllable(c, changeState);
    };
    flow.playerControllable = [player] { return !player() || player()->getControllable(); };
    flow.setPlayerColliderEnabled = [player](bool enabled) {
        if (player())
            for (Collider* c : player()->gameObject()->GetComponents<Collider>()) c->SetEnabled(enabled);
    };
    flow.resetPlayer = [player] {
        if (player()) player()->ResetPlayer();
    };
    flow.setPlayerVisible = [player](bool visible) {
        if (player() && player()->Renderer()) player()->Renderer()->SetEnabled(visible);
    };
    flow.clearPlayerInteraction = [player] {
        if (player() && player()->GetCharacterInteract()) player()->GetCharacterInteract()->HideIcon();
    };
    flow.playBgm = [](const AudioEventRef& e, float v) {
        if (AudioManager* a = AudioManager::Instance()) a->PlayBGM(e, v);
    };
    flow.stopBgm = [] {
        if (AudioManager* a = AudioManager::Instance()) a->StopBGM();
    };
    flow.setBgmParameter = [](const std::string& n, float v) {
        if (AudioManager* a = AudioManager::Instance()) a->ChangeBGMParameter(n, v);
    };
    flow.playAmbience = [](const AudioEventRef& e, float v) {
        if (AudioManager* a = AudioManager::Instance()) a->PlayAmbience(e, v);
    };
    flow.stopAmbience = [] {
        if (AudioManager* a = AudioManager::Instance()) a->StopAmbience();
    };
    flow.addGateTravelInteractable = [](const GateTravelSetup& g) {
        if (!g.area) return;
        auto* i = g.area->AddComponent<InteractableObject_MoveScene>();
        i->type = g.onContact ? InteractableObject::InteractionTriggerType::Collission
                                : InteractableObject::InteractionTriggerType::Key;
        i->setDirection = static_cast<InteractableObject_MoveScene::Direction>(g.setDirection);
        i->signDirection = static_cast<InteractableObject_MoveScene::SignDirection>(g.signDirection);
        i->gateReference = g.destination;
        i->inputKeyType = g.key;
    };
    flow.addGateSignInteractable = [](Gate&, GameObject& area, int icon) {
        auto* i = area.AddComponent<InteractableObject_ShowIcon>();
        i->icon = static_cast<InteractionBalloon::Icon>(icon);
    };
    flow.initLocalization = [] { LocalizationManager::Init(); };
    flow.startOnlineTextUpdate = [] { LocalizationManager::StartDownloadingLanguage(); };
    flow.onlineTextUpdateRunning = [] { return LocalizationManager::IsDownloadingLanguage(); };
    flow.applyStoredLanguage = [] {
        LocalizationManager::SetActiveLanguage(VelmoSaveManager::Instance().mainData.activeLanguage.value_or(""));
    };
    flow.initItemTables = [] {
        // The key bindings come back with the other stored settings (unreadable text gives the defaults).
        if (InputManager* input = InputManager::Instance())
            input->LoadConfig(VelmoSaveManager::Instance().mainData.keyBindingData);
    };

    AudioManager::GetHooks().player = [player]() -> GameObject* { return player() ? player()->gameObject() : nullptr; };

    auto& sp = SavePointData::GetHooks();
    sp.playerExists = [player] { return player() != nullptr; };
    sp.playerPosition = [player] { return player()->transform().Position(); };
    sp.playerControllable = [player] { return player()->getControllable(); };
    sp.playerFlipX = [player] { return player()->Renderer() && player()->Renderer()->flipX; };
    sp.placePlayer = [player](Vec3 at, bool flipX) {
        if (!player()) return;
        player()->transform().SetPosition(at);
        if (player()->Renderer()) player()->Renderer()->flipX = flipX;
    };
}

} // namespace

void InstallDialogueHooks() {
    VelmoMainManager::GetHooks().hideChoiceBox = [] {
        WriterPause::Clear();
        if (OrrinDialogMenuBox* box = OrrinDialogMenuBox::Instance()) box->Hide();
    };
    // A scene change or a new game hides the balloon and drops every writer pause.
    SceneFlowHooks::Get().forceHideSpeechBalloon = [] {
        WriterPause::Clear();
        if (DialogBox* box = DialogBox::MainDialogBox()) box->ForceHide(true);
    };
    WorldHooks::Get().dialogAnchorPoint = [](InteractableObject& obj, bool worldPos, Vec3& out) {
        DialogPosition* d = obj.gameObject()->GetComponent<DialogPosition>();
        if (!d) return false;
        out = d->GetPosition(obj.gameObject()->GetComponent<Animator>(), worldPos);
        return true;
    };
}

void SetUpGame(Engine& engine) {
    // A new engine is a new run: nothing of an earlier one carries over.
    VelmoMainManager::ResetStatics();
    VelmoMainManager::GetHooks() = {};
    SavePointData::GetHooks() = {};
    VelmoSaveManager::GetHooks() = {};
    VelmoSaveManager::DestroyInstance();
    GlobalFlowchart::ResetStatics();
    UniversalVariableManager::Variables().clear();
    LocalizationManager::ResetStatics();
    LocalizationManager::UpdateAllTextsHook() = [] { LocalizedText::UpdateAll(); };
    ButtonLegendManager::ResetInstance();
    SceneFlowHooks::Reset();
    WorldHooks::Reset();
    SceneLoad::ResetStatics();
    MirelFarwild::ResetStatics();
    InitializerChecker::ResetStatics();
    MapInfo::CAN_CHANGE_BGM = MapInfo::CAN_CHANGE_AMBIENCE = true;
    TonvekLoaderState::TonvekLoaded = false;
    WriterPause::Clear();
    VelmoCharacterNameLibrary::ResetStatics();
    InstallCoreHooks();
    InstallWorldHooks();
    InstallDialogueHooks();

    FlowRuntime* rt = engine.GetModule<FlowRuntime>();
    if (!rt) return;
    rt->Saves().SetHistory(std::make_unique<SaveHistory>());
    rt->Saves().loadSavedGame = [](const std::string& key) {
        if (!RuntimeSaves::ReadSaveHistory(key)) return false;
        RuntimeSaves::History()->LoadLatestSavePoint();
        return true;
    };
    rt->globalFlowchart = [] { return static_cast<Flowchart*>(GlobalFlowchart::Existing()); };
    if (ContentHasGlobals(engine))
        rt->flowchartCreated.Connect([](Flowchart&) { GlobalFlowchart::InitInstance(); });
}

} // namespace velmo
