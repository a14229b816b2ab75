#pragma once
#include "engine/audio/AudioBus.h"
#include "engine/audio/AudioEventInstance.h"
#include "engine/audio/AudioEventRef.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/core/services/AudioService.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmo {

class AudioSystem;
class GameObject;

// The game's one gateway to the audio system: one music track, one ambience track, the latest one-shot,
// the three buses the settings drive, and the shared event paths. Kept across scene loads; the first one
// wins. Music and ambience live until replaced or stopped: scene changes leave them alone, the next room
// decides under MapInfo's two switches.
class AudioManager : public Component, public AudioService {
public:
    // Event paths shared by many callers.
    struct SoundName {
        static constexpr const char* SFX_Item_Get_Short = "event:/SFX/Generic/SFX_Item_Get_Short";
        static constexpr const char* SFX_Item_Use_Short = "event:/SFX/Generic/SFX_Item_Use_Short";
        static constexpr const char* SFX_Dialoge = "event:/SFX/Generic/SFX_Dialogue";
        static constexpr const char* SFX_Interact_OpenMenu = "event:/SFX/Generic/SFX_Interact_OpenMenu";
        static constexpr const char* SFX_Interact_Cancel = "event:/SFX/Generic/SFX_Interact_Cancel";
        static constexpr const char* SFX_Interact_Scroll = "event:/SFX/Generic/SFX_Interact_Scroll";
        static constexpr const char* SFX_Interact_Select = "event:/SFX/Generic/SFX_Interact_Select";
        static constexpr const char* SFX_Thunder = "event:/SFX/SFX_Thunder";
        static constexpr const char* SFX_OrrinDive_Start = "event:/SFX/Generic/SFX_OrrinDive_Start";
        static constexpr const char* SFX_OrrinDive_End = "event:/SFX/Generic/SFX_OrrinDive_End";
        static constexpr const char* SFX_Flower_Checkpoint = "event:/SFX/Generic/SFX_Flower_Checkpoint";
        static constexpr const char* SFX_EmoteExclamation = "event:/SFX/Generic/SFX_Emote_Exclamation";
        static constexpr const char* SFX_MenuStart = "event:/SFX/Generic/SFX_Menu_Start";
        static constexpr const char* SFX_MenuSelect = "event:/SFX/Generic/SFX_Menu_Select";
        static constexpr const char* SFX_MenuOk = "event:/SFX/Generic/SFX_Menu_OK";
        static constexpr const char* SFX_MenuCancel = "event:/SFX/Generic/SFX_Interact_Cancel";
    };

    static constexpr const char* BGM_VOLUME_PARAMETER = "Volume";
    static constexpr const char* SFX_BUS = "bus:/SFX";
    static constexpr const char* MUSIC_BUS = "bus:/MUSIC";
    static constexpr const char* AMBN_BUS = "bus:/AMBN";

    // The player controller's object, which the distance volume rule and the sound listener measure
    // from; null without a player controller.
    static GameObject* Player();

    // Footstep events of the player and of NPCs (set in the scene).
    std::string footstep;
    std::string footstepNpc;
    // Bank names, loaded by the manager itself when the game did not start from the boot scene.
    std::string masterbank;
    std::string assetsbank;
    std::string stringsbank;

    AudioEventInstance bgmInstance;
    AudioEventInstance ambInstance;
    AudioEventInstance sfxInstance;
    AudioEventInstance sfxDialogueInstance;
    AudioEventInstance voiceOverInstance;
    AudioEventRef currentBGM;
    AudioEventRef currentAmbience;
    float bgmVolumeParameter = 1;
    AudioBus soundBus;
    AudioBus musicBus;
    AudioBus ambnBus;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("footstep", footstep);
        v("footstepNpc", footstepNpc);
        v("masterbank", masterbank);
        v("assetsbank", assetsbank);
        v("stringsbank", stringsbank);
    }

    static AudioManager* Instance();

    // Music. Another event replaces the current one; the same event only takes the new volume. Every
    // request ends the fades and the cross-fade that earlier requests started, so they cannot touch the
    // new track or replace it later.
    void PlayBGM(const AudioEventRef& bgm, float volume) override;
    // With fadeOutDur > 0 the current music fades out over that time and the new one starts after it.
    void PlayBGMFading(const AudioEventRef& bgm, float fadeOutDur, float volume);
    // With the event's own fade-out.
    void StopBGM() override;
    void BGMSetPaused(bool paused);
    int GetBGMTimelinePosition() const;
    void ChangeBGMParameter(const std::string& name, float value) override;
    // Fades the current music to silence over dur seconds of scaled time; it keeps playing silently and
    // stays current. Meant to be started on the caller's own object, so it ends with the caller.
    Routine FadeOut(float dur);

    void PlayAmbience(const AudioEventRef& amb, float volume) override;
    void StopAmbience() override;
    void ChangeAmbienceParameter(const std::string& name, float value);
    void AmbienceSetPaused(bool paused);

    // One-shots: the latest is kept in sfxInstance; callers keep the returned handle to stop one early.
    AudioEventInstance PlaySFX(const std::string& path, int value = 0);
    AudioEventInstance PlaySFX(const AudioEventRef& sfx, float volume);
    AudioEventInstance PlaySFXDialogue();
    void StopLatestSFX(bool fadeout);
    // A one-shot by path (nothing for an empty one), and the player's footstep event.
    void PlayOneShot(const std::string& path) override;
    void PlayFootstep(const FootstepSound& step) override;
    // A say line's tag sounds, kept by path; the looping ones start again each time they end.
    void PlayTextSound(const std::string& path, bool loop) override;
    void PauseTextSound(const std::string& path) override;
    void StopTextSound(const std::string& path) override;
    void PlayVoiceOver(const std::string& path) override;
    void StopVoiceOver() override;
    bool VoiceOverPlaying() const override { return voiceOverInstance.IsPlaying(); }

    // Clamped to 0..1; returns the volume set.
    static float ChangeVolume(AudioBus& bus, float value);

    // True while the manager is loading the banks itself; music and ambience asked for meanwhile start
    // once they are in.
    bool IsLoadingBanks() const { return loadingBanks_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct PendingTrack {
        AudioEventRef event;
        float volume = 1;
        float fadeOutDur = 0;
        bool fading = false;
        bool paused = false;
        std::vector<std::pair<std::string, float>> parameters;
    };

    Routine LoadBanks();
    bool OwnBanksLoaded() const;
    void InitAudio();
    Routine FadeMusic(float dur, uint64_t request);
    Routine CrossFade(AudioEventRef bgm, float fadeOutDur, float volume, uint64_t request);
    void StartBGM(const AudioEventRef& bgm, float volume);
    void StopCurrentBGM(bool fadeOut);
    void ApplyDistanceVolume();
    void StartPendingTracks();
    void LoopTextSounds();

    bool loadingBanks_ = false;
    RoutineHandle loadRoutine_;
    // Bumped by every music request; fades and cross-fades end when it moves on.
    uint64_t musicRequest_ = 0;
    std::optional<PendingTrack> pendingBgm_;
    std::optional<PendingTrack> pendingAmb_;

    struct TextSound {
        AudioEventInstance instance;
        bool loop = false;
        bool paused = false;
    };
    std::map<std::string, TextSound> textSounds_;
};

} // namespace velmo
