#include "game/core/SceneLoad.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/ScreenNotice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/ChapterObjectContainer.h"
#include "game/core/Gate.h"
#include "game/core/GlobalVariableLibrary.h"
#include "game/core/MapInfo.h"
#include "game/core/MapNodeCanvas.h"
#include "game/core/MirelMessage.h"
#include "game/core/MirelMessageConst.h"
#include "game/core/OverlayImage.h"
#include "game/core/RoutineDone.h"
#include "game/core/RuntimeSaves.h"
#include "game/core/TimeManager.h"
#include "game/core/VelmoMainManager.h"
#include "game/core/VelmoSaveManager.h"
#include "game/core/services/AudioService.h"
#include "game/core/services/BookMenuService.h"
#include "game/core/services/CameraService.h"
#include "game/core/services/CompanionService.h"
#include "game/core/services/DialogueService.h"
#include "game/core/services/DiveService.h"
#include "game/core/services/InputService.h"
#include "game/core/services/PauseMenuService.h"
#include "game/core/services/PlayerService.h"
#include "game/core/services/TouchOverlayService.h"

namespace velmo {

namespace {
constexpr const char* CALLER = "'SceneLoad'";
constexpr float PLAYER_Z = -0.001f;
const Color OPAQUE_BLACK{0, 0, 0, 1};
const Color CLEAR_BLACK{0, 0, 0, 0};

Scene* FindLoaded(SceneManager& scenes, const std::string& nameOrPath, SceneOperation* op) {
    if (Scene* s = scenes.GetSceneByName(nameOrPath)) return s;
    for (int i = 0; i < scenes.SceneCount(); ++i)
        if (Scene* s = scenes.GetSceneAt(i); s && s->Path() == nameOrPath) return s;
    return op ? op->scene.Get() : nullptr;
}

template <class S> S* Get() {
    return Service<S>(CALLER);
}

// The image's alpha eased to `to` over `time`; a tween already on it ends first.
void TweenAlpha(OverlayImage& image, float to, float time) {
    Tweens::Kill(&image);
    Ref<OverlayImage> ref(&image);
    Tweens::To(
        &image, [ref] { return ref ? ref->Alpha() : 0.0f; },
        [ref](float a) {
            if (ref) ref->SetAlpha(a);
        },
        to, time);
}
} // namespace

SceneLoad::RunState& SceneLoad::Run() {
    return GameState<RunState>();
}

void SceneLoad::Awake() {
    KeptSingleton<SceneLoad>::Claim(this, SingletonPolicy::FirstWins);
}

void SceneLoad::OnDestroy() {
    KeptSingleton<SceneLoad>::Release(this);
}

bool SceneLoad::AnyChangeRunning() {
    SceneLoad* loader = Instance();
    const auto& whole = Run().wholeLoad;
    return (loader && loader->isLoading_) || (whole && !whole->isDone);
}

bool SceneLoad::MoveScene(const SceneLoadSetting& setting, bool autoSave) {
    const std::string target = setting.GetTargetSceneName();
    if (AnyChangeRunning()) {
        Log::Warning("A scene change to '{}' was refused: another change is still running", target);
        return false;
    }
    auto& scenes = Engine::Get().Scenes();
    MapInfo::CanChangeBgm() = true;
    MapInfo::CanChangeAmbience() = true;
    Scene* active = scenes.GetActiveScene();
    Run().prevScene = active ? active->Name() : std::string();
    if (auto* dialogue = Get<DialogueService>()) dialogue->ForceHideSpeechBalloon();
    if (SceneLoad* loader = Instance()) {
        loader->StartRoutine(loader->LoadAsync(setting, autoSave));
    } else if (target.empty()) {
        Log::Error("A scene change has no target scene (the map graph does not know its gate or room)");
    } else {
        // The request's own callbacks still run once the scene is there (a save point restores into it).
        auto before = setting.onSceneLoadedActionBeforeSave, after = setting.onSceneLoadedActionAfterSave;
        const LoadSceneMode mode = setting.loadSceneMode;
        if (auto* companions = FindService<CompanionService>()) companions->KeepThroughUnload();
        Run().wholeLoad =
            scenes.LoadSceneAsync(target, LoadSceneMode::Single, [before, after, mode](Scene* s) {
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
        TweenAlpha(*f, 1.0f, timer);
    }
    co_await Seconds(timer);
}

Routine SceneLoad::FadeIn(float timer) {
    if (OverlayImage* f = fader.Get()) TweenAlpha(*f, 0.0f, timer);
    co_await Seconds(timer);
}

void SceneLoad::CheckForChapterObjectContainer() {
    const int chapter = GlobalVariableLibrary::Instance()->general_chapter->RuntimeValue();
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
        if (auto* companions = FindService<CompanionService>()) companions->KeepThroughUnload();
        auto unload = scenes.UnloadSceneAsync(old);
        if (waitForUnloading)
            while (!unload->isDone)
                co_await NextFrame();
    }
    if (Scene* loaded = FindLoaded(scenes, sceneName, load.get())) scenes.SetActiveScene(loaded);
}

bool SceneLoad::PlacePlayer(const SceneLoadSetting& s) {
    auto& scenes = Engine::Get().Scenes();
    PlayerService* playerService = Get<PlayerService>();
    GameObject* player = playerService ? playerService->Object() : nullptr;
    std::optional<Vec2> at;
    bool asAsked = true;
    if (s.targetType == TargetSceneToMoveType::Gate) {
        const std::vector<Gate*> gates = scenes.FindObjectsOfType<Gate>();
        Gate* gate = nullptr;
        for (Gate* g : gates)
            if (g->gateReference == s.moveToGate) {
                gate = g;
                break;
            }
        if (!gate) {
            auto map = MapNodeCanvas::GetMainMap();
            GateConnectionKnob* knob = map ? map->GetGate(s.moveToGate) : nullptr;
            Log::Error("Cant Find Gate {}", knob ? knob->DisplayName() : s.moveToGate.ToString());
            // The change still ends, so the screen uncovers: at the room's first gate, where a player can
            // stand and leave again, or where the player already is in a room without gates.
            asAsked = false;
            if (!gates.empty()) gate = gates.front();
        }
        if (gate) {
            const bool left = playerService && playerService->FacingLeft();
            at = gate->transform().Position().xy() +
                 (left ? gate->spawnPositionLeft : gate->spawnPositionRight);
        }
    } else if (!s.moveToObjectName.empty()) {
        if (GameObject* target = scenes.Find(s.moveToObjectName)) {
            at = target->transform.Position().xy();
        } else {
            Log::Error("Scene change: no object '{}' in the loaded scenes to place the player at",
                       s.moveToObjectName);
            asAsked = false;
            at = s.moveToPosition;
        }
    } else {
        at = s.moveToPosition;
    }
    if (player) {
        const Vec2 p = at ? *at : player->transform.Position().xy();
        player->transform.SetPosition({p.x, p.y, PLAYER_Z});
    }
    return asAsked;
}

void SceneLoad::RecordRoom(bool autoSave) {
    MapInfo* info = MapInfo::OfActiveScene();
    auto map = MapNodeCanvas::GetMainMap();
    RoomNode* room = info && map ? map->GetRoom(info->room) : nullptr;
    if (!room) return;
    SessionData* session = VelmoMainManager::CurrentSessionData();
    PlayerService* playerService = Get<PlayerService>();
    if (GameObject* player = playerService ? playerService->Object() : nullptr) {
        const Vec3 p = player->transform.Position();
        if (session && session->currentNavigator && *session->currentNavigator != NavigatorType::None &&
            info->showNavigator)
            if (auto* companions = Get<CompanionService>())
                companions->ShowNavigator(Vec3{p.x, p.y, PLAYER_Z});
        if (session && session->currentFollower && *session->currentFollower != FollowerType::None &&
            info->showFollower) {
            const float d = playerService->FacingLeft() ? 0.2f : -0.2f;
            if (auto* companions = Get<CompanionService>())
                companions->ShowFollower(Vec3{p.x + d, p.y, PLAYER_Z});
        }
    }
    RuntimeSaves::AddSavePoint(room->name, RuntimeSaves::ChapterText());
    if (autoSave && !VelmoSaveManager::AutoSave())
        if (ScreenNotice* notice = ScreenNotice::Current()) notice->Show(AUTOSAVE_FAILED);
}

Routine SceneLoad::LoadAsync(SceneLoadSetting setting, bool autoSave) {
    auto& scenes = Engine::Get().Scenes();
    const std::string from = Run().prevScene;
    const std::string target = setting.GetTargetSceneName();

    // Covering.
    TimeManager::Instance().Reset();
    isLoading_ = true;
    oneFrameAfterIsLoadingFalse_ = false;
    if (auto* player = Get<PlayerService>()) {
        player->SetControllable(false, setting.setPlayerAnimationToIdle);
        player->SetColliderEnabled(false);
    }
    switch (setting.fadeType) {
    case FadeType::None:
        SetFaderColor(OPAQUE_BLACK);
        break;
    case FadeType::Eye:
        if (auto* cam = Get<CameraService>()) co_await WaitForRoutine(cam->StartCloseEyeTransition(EYE_TIME));
        break;
    case FadeType::Fade:
        SetFaderColor(setting.fadeColor);
        co_await WaitForRoutine(StartRoutine(FadeOut(setting.fadeTimer)));
        break;
    case FadeType::DimensionalRift:
        if (auto* audio = Get<AudioService>(); audio && !riftDiveSFX.empty()) audio->PlayOneShot(riftDiveSFX);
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
            TweenAlpha(*anim, 1.0f, LOADING_ANIM_FADE);
        }
    }
    const double start = Time::time;
    if (auto* book = Get<BookMenuService>()) book->Close();
    auto* cam = Get<CameraService>();
    if (cam) cam->ClearDialogueFader();
    if (auto* companions = Get<CompanionService>()) companions->HideAll();
    if (cam) cam->SetToTrackPlayer();
    while (Time::time - start < setting.waitTimer)
        co_await NextFrame();
    if (auto* pause = Get<PauseMenuService>()) pause->SetEnableToOpen(true);

    // Through the intermediate scene, so the old room is gone before the new one loads.
    co_await WaitForRoutine(StartRoutine(LoadAndUnload(SceneName::LoadingScene, false, true)));
    if (auto* player = Get<PlayerService>()) {
        if (player->Controllable() != setting.playerControl)
            player->SetControllable(setting.playerControl, true);
        player->ResetPlayer();
    }
    if (target.empty())
        Log::Error("A scene change has no target scene (the map graph does not know its gate or room)");
    else
        co_await WaitForRoutine(StartRoutine(LoadAndUnload(target, true, false)));

    // Arrival.
    if (auto* player = Get<PlayerService>()) player->SetFacingLeft(setting.isDirectLeft);
    const bool placedAsAsked = PlacePlayer(setting);
    if (auto* player = Get<PlayerService>()) player->ClearInteraction();
    Scene* active = scenes.GetActiveScene();
    if (setting.onSceneLoadedActionBeforeSave && active)
        setting.onSceneLoadedActionBeforeSave(*active, setting.loadSceneMode);
    cam = Get<CameraService>();
    if (cam) {
        cam->SetToTrackPlayer();
        cam->CenterCameraToPlayerImmediately();
    }
    if (auto* player = Get<PlayerService>()) player->SetColliderEnabled(true);
    // A fallback place is no place to come back to: the room's save point is kept for this run, but the
    // files keep the last place the pipeline chose.
    if (autoSave && !placedAsAsked)
        Log::Warning("Scene change: no autosave, the player stands at a fallback place");
    RecordRoom(autoSave && placedAsAsked);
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
    if (auto* touch = Get<TouchOverlayService>()) touch->ClearAskedMarks();
    co_await NextFrame();

    oneFrameAfterIsLoadingFalse_ = true;
    active = scenes.GetActiveScene();
    if (setting.onSceneLoadedActionAfterSave && active)
        setting.onSceneLoadedActionAfterSave(*active, setting.loadSceneMode);
    if (SessionData* session = VelmoMainManager::CurrentSessionData()) {
        if (session->orrindiveData.justEnterOrrindive) {
            if (auto* dive = Get<DiveService>()) dive->SceneEntered();
        } else if (session->orrindiveData.justExitFromOrrindive) {
            if (auto* dive = Get<DiveService>()) dive->SceneExited();
        }
    }
    const std::string arrival = std::string(MirelMessageConst::EnterFrom_) + from;
    // The one line that says a room change is over, for authors reading a log.
    Log::Info("Arrived in '{}': {}", active ? active->Name() : std::string(), arrival);
    MirelMessage::BroadcastMirelMessage(arrival);
    if (auto* input = Get<InputService>()) input->ClearInputState();
}

} // namespace velmo
