#pragma once
// Stand-ins for the game's services: each does nothing and answers "no", so a test overrides only what it
// watches. A Registered<S> joins the running game's services for its lifetime.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/GameServices.h"
#include "game/core/GameContext.h"
#include "game/world/services/DialogAnchorService.h"
#include "game/world/services/GateTravelService.h"

namespace velmo::test {

template <class S> struct Registered {
    S& impl;
    explicit Registered(S& s) : impl(s) { RegisterService<S>(impl); }
    ~Registered() { UnregisterService<S>(impl); }
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;
};

struct NullPlayer : PlayerService {
    Ref<GameObject> object;
    bool controllable = true, facingLeft = false;
    GameObject* Object() override { return object.Get(); }
    bool Controllable() const override { return controllable; }
    void SetControllable(bool c, bool) override { controllable = c; }
    bool walkedByScript = false;
    bool WalkedByScript() const override { return walkedByScript; }
    bool FacingLeft() const override { return facingLeft; }
    void SetFacingLeft(bool left) override { facingLeft = left; }
    void SetVisible(bool) override {}
    void SetColliderEnabled(bool) override {}
    void ResetPlayer() override {}
    void ClearInteraction() override {}
    void PlaceAt(Vec3 p, bool left) override {
        if (GameObject* o = object.Get()) o->transform.SetPosition(p);
        facingLeft = left;
    }
};

struct NullCamera : CameraService {
    Vec3 position;
    Vec3 Position() const override { return position; }
    void SetPosition(Vec3 p) override { position = p; }
    void SetBounds(float, float) override {}
    void SetToTrackPlayer() override {}
    void CenterCameraToPlayerImmediately() override {}
    RoutineHandle StartCloseEyeTransition(float) override { return {}; }
    void OpenEyeTransition() override {}
    void ClearDialogueFader() override {}
    void Reset() override {}
};

struct NullCompanions : CompanionService {
    void HideAll() override {}
    void KeepThroughUnload() override {}
    void ShowNavigator(Vec3) override {}
    void ShowFollower(Vec3) override {}
    void SetNavigatorCurrentRoom(const RoomNode&) override {}
    GameObject* NavigatorObject() override { return nullptr; }
    GameObject* FollowerObject() override { return nullptr; }
    void ResetNavigator() override {}
    void ResetFollower() override {}
    void CaptureNavigator(SavePointData&) override {}
    void CaptureFollower(SavePointData&) override {}
    void RestoreNavigator(const SavePointData&) override {}
    void RestoreFollower(const SavePointData&) override {}
};

struct NullWeather : WeatherService {
    int level = 0;
    bool shown = false;
    int Level() const override { return level; }
    bool Shown() const override { return shown; }
    void Rebuild() override {}
    void SetActive(bool) override {}
    void PlayRainAmbience(float) override {}
};

struct NullAudio : AudioService {
    void PlayOneShot(const std::string&) override {}
    void PlayFootstep(const FootstepSound&) override {}
    void PlayBGM(const AudioEventRef&, float) override {}
    void StopBGM() override {}
    void ChangeBGMParameter(const std::string&, float) override {}
    void PlayAmbience(const AudioEventRef&, float) override {}
    void StopAmbience() override {}
    void PlayTextSound(const std::string&, bool) override {}
    void PauseTextSound(const std::string&) override {}
    void StopTextSound(const std::string&) override {}
    void PlayVoiceOver(const std::string&) override {}
    void StopVoiceOver() override {}
    bool VoiceOverPlaying() const override { return false; }
};

struct NullPauseMenu : PauseMenuService {
    bool open = false;
    bool enableToOpen = true, canBeOpened = false;
    int opened = 0;
    bool IsOpen() const override { return open; }
    void SetEnableToOpen(bool e) override { enableToOpen = e; }
    bool EnableToOpen() const override { return enableToOpen; }
    bool CanBeOpened() const override { return canBeOpened; }
    void Open() override { ++opened; }
};

struct NullBookMenu : BookMenuService {
    bool open = false;
    bool IsOpen() const override { return open; }
    void Close() override {}
};

struct NullWheel : InteractionMenuService {
    bool open = false;
    bool IsOpen() const override { return open; }
    void Open(InteractableObject&, const std::vector<InteractionOptionType>&, bool, Vec3) override {}
    void Close() override {}
};

struct NullProgress : ProgressService {
    int pages = 0;
    void InitStoryPages(std::shared_ptr<VerevuvStoryLibrary>) override {}
    void ReportStoredAchievements() override {}
    int PageLibraryLength() const override { return pages; }
    void InitStartingItems(SessionData&) override {}
    QuestSaveData NewQuest(const std::string& key) override { return {key, 0}; }
    void UnlockAchievement(const std::string&) override {}
};

struct NullCodeLock : CodeLockService {
    void Hide() override {}
};

struct NullDialogue : DialogueService {
    void ForceHideSpeechBalloon() override {}
    void HideChoiceBox() override {}
};

struct NullDebugPanel : DebugPanelService {
    bool active = false;
    bool Active() const override { return active; }
};

struct NullTouchOverlay : TouchOverlayService {
    void SetVisible(bool) override {}
    void ClearAskedMarks() override {}
    void ResetButtons() override {}
};

} // namespace velmo::test
