#include "game/core/SceneLoad.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/camera/VelmoMainCamera.h"
#include "game/controls/InputManager.h"
#include "game/core/ChapterObjectContainer.h"
#include "game/core/Gate.h"
#include "game/core/GlobalFlowchart.h"
#include "game/core/MapInfo.h"
#include "game/core/MapNodeCanvas.h"
#include "game/core/MirelMessage.h"
#include "game/core/MirelMessageConst.h"
#include "game/core/OverlayImage.h"
#include "game/core/RoutineDone.h"
#include "game/core/RuntimeSaves.h"
#include "game/core/SceneFlowHooks.h"
#include "game/core/TimeManager.h"
#include "game/core/VelmoMainManager.h"
#include "game/core/VelmoSaveManager.h"

namespace velmo {

namespace {
constexpr float PLAYER_Z = -0.001f;
const Color OPAQUE_BLACK{0, 0, 0, 1};
const Color CLEAR_BLACK{0, 0, 0, 0};

Scene* FindLoaded(SceneManager& scenes, const std::string& nameOrPath, SceneOperation* op) {
    if (Scene* s = scenes.GetSceneByName(nameOrPath)) return s;
    for (int i = 0; i < scenes.SceneCount(); ++i)
        if (Scene* s = scenes.GetSceneAt(i); s && s->Path() == nameOrPath) return s;
    return op ? op->scene.Get() : nullptr;
}
} // namespace

void SceneLoad::Awake() {
    KeptSingleton<SceneLoad>::Claim(this, SingletonPolicy::FirstWins);
}

void SceneLoad::OnDestroy() {
    KeptSingleton<SceneLoad>::Release(this);
}

void SceneLoad::ResetStatics() {
    prevScene_.clear();
    wholeLoad_.reset();
}

bool SceneLoad::AnyChangeRunning() {
    SceneLoad* loader = Instance();
    return (loader && loader->isLoading_) || (wholeLoad_ && !wholeLoad_->isDone);
}

bool SceneLoad::MoveScene(const SceneLoadSetting& setting, bool autoSave) {
    const std::string target = setting.GetTargetSceneName();
    if (AnyChangeRunning()) {
        Log::Warning("A scene change to '{}' was refused: another change is still running", target);
        return false;
    }
    auto& scenes = Engine::Get().Scenes();
    MapInfo::CAN_CHANGE_BGM = true;
    MapInfo::CAN_CHANGE_AMBIENCE = true;
    Scene* active = scenes.GetActiveScene();
    prevScene_ = active ? active->Name() : std::string();
    SceneFlowHooks::Call(SceneFlowHooks::Get().forceHideSpeechBalloon);
    if (SceneLoad* loader = Instance()) {
        loader->StartRoutine(loader->LoadAsync(setting, autoSave));
    } else if (target.empty()) {
        Log::Error("A scene change has no target scene (the map graph does not know its gate or room)");
    } else {
        // The request's own callbacks still run once the scene is there (a save point restores into it).
        auto before = setting.onSceneLoadedActionBeforeSave, after = setting.onSceneLoadedActionAfterSave;
        const LoadSceneMode mode = setting.loadSceneMode;
        wholeLoad_ = scenes.LoadSceneAsync(target, LoadSceneMode::Single, [before, after, mode](Scene* s) {
            if (s && before) before(*s, mode);
            if (s && after) after(*s, mode);
        });
    }
    TimeManager::Instance().SetMainTimeScaleMultiplier(1);
    return true;
}

void SceneLoad::SetFaderColor(Color c) {
    if (OverlayImage* f = fader.Get()) {
        Tweens::Kill(f);
        f->color = c;
    }
}

Routine SceneLoad::FadeOut(float timer) {
    if (OverlayImage* f = fader.Get()) {
        Tweens::Kill(f);
        f->SetAlpha(0);
        Ref<OverlayImage> ref(f);
        Tweens::To(
            f, [ref] { return ref ? ref->Alpha() : 0.0f; },
            [ref](float a) {
                if (ref) ref->SetAlpha(a);
            },
            1.0f, timer);
    }
    co_await Seconds(timer);
}

Routine SceneLoad::FadeIn(float timer) {
    if (OverlayImage* f = fader.Get()) {
        Tweens::Kill(f);
        Ref<OverlayImage> ref(f);
        Tweens::To(
            f, [ref] { return ref ? ref->Alpha() : 0.0f; },
            [ref](float a) {
                if (ref) ref->SetAlpha(a);
            },
            0.0f, timer);
    }
    co_await Seconds(timer);
}

void SceneLoad::CheckForChapterObjectContainer() {
    GlobalFlowchart* g = GlobalFlowchart::Existing();
    const int chapter = g && g->GetVariable("general_chapter") ? g->GetIntegerVariable("general_chapter") : 0;
    for (ChapterObjectContainer* c : Engine::Get().Scenes().FindObjectsOfType<ChapterObjectContainer>(true))
        c->gameObject()->SetActive(c->chapter == chapter);
}

Routine SceneLoad::LoadAndUnload(std::string sceneName, bool checkForChapterObjectContainer,
                                 bool waitForUnloading) {
    auto& scenes = Engine::Get().Scenes();
    Ref<Scene> previous(scenes.GetActiveScene());
    Log::Info("Loading scene '{}'", sceneName);
    auto load = scenes.LoadSceneAsync(sceneName, LoadSceneMode::Additive);
    while (!load->isDone)
        co_await NextFrame();
    if (load->failed) {
        Log::Error("Scene change: '{}' could not be loaded: {}", sceneName, load->error);
        co_return;
    }
    Log::Info("Loaded scene '{}'", sceneName);
    if (checkForChapterObjectContainer) CheckForChapterObjectContainer();
    if (Scene* old = previous.Get()) {
        auto unload = scenes.UnloadSceneAsync(old);
        if (waitForUnloading)
            while (!unload->isDone)
                co_await NextFrame();
    }
    if (Scene* loaded = FindLoaded(scenes, sceneName, load.get())) scenes.SetActiveScene(loaded);
}

void SceneLoad::PlacePlayer(const SceneLoadSetting& s) {
    auto& scenes = Engine::Get().Scenes();
    GameObject* player = SceneFlowHooks::Player();
    std::optional<Vec2> at;
    if (s.targetType == TargetSceneToMoveType::Gate) {
        Gate* gate = nullptr;
        for (Gate* g : scenes.FindObjectsOfType<Gate>())
            if (g->gateReference == s.moveToGate) {
                gate = g;
                break;
            }
        if (gate) {
            const bool left = SceneFlowHooks::PlayerFacingLeft();
            at = gate->transform().Position().xy() +
                 (left ? gate->spawnPositionLeft : gate->spawnPositionRight);
        } else {
            auto map = MapNodeCanvas::GetMainMap();
            GateConnectionKnob* knob = map ? map->GetGate(s.moveToGate) : nullptr;
            Log::Error("Cant Find Gate {}", knob ? knob->DisplayName() : s.moveToGate.ToString());
        }
    }
    // A missing gate still lands the player somewhere, so the change can finish and uncover the screen.
    if (!at && !s.moveToObjectName.empty()) {
        if (GameObject* target = scenes.Find(s.moveToObjectName))
            at = target->transform.Position().xy();
        else
            Log::Error("Scene change: no object '{}' in the loaded scenes to place the player at",
                       s.moveToObjectName);
    }
    if (!at) at = s.moveToPosition;
    if (player) player->transform.SetPosition({at->x, at->y, PLAYER_Z});
}

void SceneLoad::RecordRoom(bool autoSave) {
    MapInfo* info = MapInfo::OfActiveScene();
    auto map = MapNodeCanvas::GetMainMap();
    RoomNode* room = info && map ? map->GetRoom(info->room) : nullptr;
    if (!room) return;
    auto& hooks = SceneFlowHooks::Get();
    SessionData* session = VelmoMainManager::CurrentSessionData();
    if (GameObject* player = SceneFlowHooks::Player()) {
        const Vec3 p = player->transform.Position();
        if (session && session->currentNavigator &&
            *session->currentNavigator != NavigatorManager::NavigatorType::None && info->showNavigator)
            SceneFlowHooks::Call(hooks.showNavigator, Vec3{p.x, p.y, PLAYER_Z});
        if (session && session->currentFollower &&
            *session->currentFollower != FollowerManager::FollowerType::None && info->showFollower) {
            const float d = SceneFlowHooks::PlayerFacingLeft() ? 0.2f : -0.2f;
            SceneFlowHooks::Call(hooks.showFollower, Vec3{p.x + d, p.y, PLAYER_Z});
        }
    }
    RuntimeSaves::AddSavePoint(room->name, RuntimeSaves::ChapterText());
    if (autoSave) {
        auto& saves = VelmoSaveManager::Instance();
        saves.SaveSlot(VelmoSaveManager::AUTO_SAVE_SLOT_INDEX);
        saves.SaveMainData();
    }
}

Routine SceneLoad::LoadAsync(SceneLoadSetting setting, bool autoSave) {
    auto& hooks = SceneFlowHooks::Get();
    auto& scenes = Engine::Get().Scenes();
    const std::string from = prevScene_;
    const std::string target = setting.GetTargetSceneName();

    // Covering.
    TimeManager::Instance().Reset();
    isLoading_ = true;
    oneFrameAfterIsLoadingFalse_ = false;
    SceneFlowHooks::Call(hooks.setPlayerControllable, false, setting.setPlayerAnimationToIdle);
    SceneFlowHooks::Call(hooks.setPlayerColliderEnabled, false);
    VelmoMainCamera* cam = VelmoMainCamera::Instance();
    switch (setting.fadeType) {
    case FadeType::None:
        SetFaderColor(OPAQUE_BLACK);
        break;
    case FadeType::Eye:
        if (cam) co_await WaitForRoutine(cam->StartRoutine(cam->CloseEyeTransition(EYE_TIME)));
        break;
    case FadeType::Fade:
        SetFaderColor(setting.fadeColor);
        co_await WaitForRoutine(StartRoutine(FadeOut(setting.fadeTimer)));
        break;
    case FadeType::DimensionalRift:
        SceneFlowHooks::PlayOneShot(riftDiveSFX);
        if (Animator* a = animator.Get()) a->Play(RIFT_STATE);
        co_await Seconds(RIFT_COVER_TIME);
        co_await WaitForRoutine(StartRoutine(FadeOut(0)));
        break;
    case FadeType::FadeIn:
        SetFaderColor(setting.fadeColor);
        break;
    }
    if (OverlayImage* anim = loadingAnim.Get()) {
        anim->gameObject()->SetActive(!setting.hideLoadingAnimation);
        if (!setting.hideLoadingAnimation) {
            Tweens::Kill(anim);
            anim->SetAlpha(0);
            Ref<OverlayImage> ref(anim);
            Tweens::To(
                anim, [ref] { return ref ? ref->Alpha() : 0.0f; },
                [ref](float a) {
                    if (ref) ref->SetAlpha(a);
                },
                1.0f, LOADING_ANIM_FADE);
        }
    }
    const double start = Time::time;
    SceneFlowHooks::Call(hooks.closeBookMenu);
    cam = VelmoMainCamera::Instance();
    if (cam)
        if (SpriteRenderer* df = cam->dialogueFader.Get()) {
            Tweens::Kill(df);
            df->color.a = 0;
        }
    SceneFlowHooks::Call(hooks.hideNavigatorAndFollower);
    if (cam) cam->SetToTrackPlayer();
    while (Time::time - start < setting.waitTimer)
        co_await NextFrame();
    SceneFlowHooks::Call(hooks.setPauseMenuEnableToOpen, true);

    // Through the intermediate scene, so the old room is gone before the new one loads.
    co_await WaitForRoutine(StartRoutine(LoadAndUnload(SceneName::LoadingScene, false, true)));
    if (SceneFlowHooks::PlayerControllable() != setting.playerControl)
        SceneFlowHooks::Call(hooks.setPlayerControllable, setting.playerControl, true);
    SceneFlowHooks::Call(hooks.resetPlayer);
    if (target.empty())
        Log::Error("A scene change has no target scene (the map graph does not know its gate or room)");
    else
        co_await WaitForRoutine(StartRoutine(LoadAndUnload(target, true, false)));

    // Arrival.
    SceneFlowHooks::SetPlayerFacingLeft(setting.isDirectLeft);
    PlacePlayer(setting);
    SceneFlowHooks::Call(hooks.clearPlayerInteraction);
    Scene* active = scenes.GetActiveScene();
    if (setting.onSceneLoadedActionBeforeSave && active)
        setting.onSceneLoadedActionBeforeSave(*active, setting.loadSceneMode);
    cam = VelmoMainCamera::Instance();
    if (cam) {
        cam->SetToTrackPlayer();
        cam->CenterCameraToPlayerImmediately();
    }
    SceneFlowHooks::Call(hooks.setPlayerColliderEnabled, true);
    RecordRoom(autoSave);
    if (OverlayImage* anim = loadingAnim.Get())
        if (anim->gameObject()->ActiveSelf()) anim->gameObject()->SetActive(false);

    // Uncovering runs on after the change is over.
    switch (setting.fadeType) {
    case FadeType::None:
        SetFaderColor(CLEAR_BLACK);
        break;
    case FadeType::Eye:
        if (cam) cam->OpenEyeTransition();
        break;
    case FadeType::Fade:
    case FadeType::FadeIn:
        SetFaderColor(setting.fadeColor);
        StartRoutine(FadeIn(setting.fadeTimer));
        break;
    case FadeType::DimensionalRift:
        StartRoutine(FadeIn(RIFT_UNCOVER_TIME));
        break;
    }
    isLoading_ = false;
    SceneFlowHooks::Call(hooks.clearTouchAskedMarks);
    co_await NextFrame();

    oneFrameAfterIsLoadingFalse_ = true;
    active = scenes.GetActiveScene();
    if (setting.onSceneLoadedActionAfterSave && active)
        setting.onSceneLoadedActionAfterSave(*active, setting.loadSceneMode);
    if (SessionData* session = VelmoMainManager::CurrentSessionData()) {
        if (session->orrindiveData.justEnterOrrindive)
            SceneFlowHooks::Call(hooks.diveSceneEntered);
        else if (session->orrindiveData.justExitFromOrrindive)
            SceneFlowHooks::Call(hooks.diveSceneExited);
    }
    const std::string arrival = std::string(MirelMessageConst::EnterFrom_) + from;
    // The one line that says a room change is over, for authors reading a log.
    Log::Info("Arrived in '{}': {}", active ? active->Name() : std::string(), arrival);
    MirelMessage::BroadcastMirelMessage(arrival);
    if (InputManager* input = InputManager::Instance()) input->ClearInputState();
}

} // namespace velmo
