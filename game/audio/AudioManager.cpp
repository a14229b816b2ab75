#include "game/audio/AudioManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/KeptSingleton.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/audio/TonvekParameterVolumeModifierFromDistance.h"
#include "game/core/GameContext.h"
#include "game/core/MapInfo.h"
#include "game/core/SceneLoad.h"
#include "game/core/TonvekLoaderState.h"
#include "game/core/VelmoMainManager.h"
#include "game/core/VelmoSaveManager.h"
#include "game/core/fallbacks/EngineAudio.h"
#include "game/core/services/PlayerService.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace velmo {

namespace {
AudioEventInstance CreateInstance(const AudioEventRef& ref) {
    AudioSystem* audio = AudioSystem::Current();
    return audio ? audio->CreateInstance(ref) : AudioEventInstance();
}
} // namespace

GameObject* AudioManager::Player() {
    // Only a real player: the distance rule measures nothing from a stand-in.
    PlayerService* p = FindService<PlayerService>();
    return p ? p->Object() : nullptr;
}

AudioManager* AudioManager::Instance() {
    return KeptSingleton<AudioManager>::Get();
}

void AudioManager::Awake() {
    if (!KeptSingleton<AudioManager>::Claim(this, SingletonPolicy::FirstWins)) return;
    RegisterService<AudioService>(*this);
    if (!TonvekLoaderState::Loaded() || !OwnBanksLoaded()) {
        loadingBanks_ = true;
        loadRoutine_ = StartRoutine(LoadBanks());
        return;
    }
    InitAudio();
}

// The flag outlives an engine (tests run several in one process); the engine's own bank states do not.
bool AudioManager::OwnBanksLoaded() const {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) return true;
    for (const std::string* bank : {&assetsbank, &stringsbank, &masterbank})
        if (!bank->empty() && audio->BankState(*bank) == AudioBankState::NotLoaded) return false;
    return true;
}

void AudioManager::OnDestroy() {
    if (Instance() != this) return;
    // Nobody else holds the tracks: a loop left running here would never end.
    bgmInstance.Stop(AudioStopMode::Immediate);
    ambInstance.Stop(AudioStopMode::Immediate);
    for (auto& [path, sound] : textSounds_)
        sound.instance.Stop(AudioStopMode::Immediate);
    textSounds_.clear();
    voiceOverInstance.Stop(AudioStopMode::Immediate);
    UnregisterService<AudioService>(*this);
    KeptSingleton<AudioManager>::Release(this);
}

Routine AudioManager::LoadBanks() {
    Log::Info("YieldInit STARTED");
    if (AudioSystem* audio = AudioSystem::Current())
        for (const std::string* bank : {&assetsbank, &stringsbank, &masterbank})
            if (!bank->empty()) audio->LoadBank(*bank, true);
    auto banksLoaded = [] {
        AudioSystem* audio = AudioSystem::Current();
        return !audio || audio->AllBanksLoaded();
    };
    auto sampleDataLoading = [] {
        AudioSystem* audio = AudioSystem::Current();
        return audio && audio->AnySampleDataLoading();
    };
    while (!banksLoaded())
        co_await NextFrame();
    Log::Info("All Banks loaded!");
    while (sampleDataLoading())
        co_await NextFrame();
    Log::Info("All sample data loaded!");
    co_await NextFrame();
    TonvekLoaderState::Loaded() = true;
    loadingBanks_ = false;
    InitAudio();
    StartPendingTracks();
}

void AudioManager::InitAudio() {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) return;
    sfxDialogueInstance = audio->CreateInstance(SoundName::SFX_Dialoge);
    soundBus = audio->GetBus(SFX_BUS);
    musicBus = audio->GetBus(MUSIC_BUS);
    ambnBus = audio->GetBus(AMBN_BUS);
    const VelmoSaveData& main = VelmoSaveManager::Instance().mainData;
    audio->SetListenerVolume(main.masterSoundVolume);
    ChangeVolume(soundBus, main.masterSoundVolume);
    ChangeVolume(musicBus, main.masterMusicVolume);
    ChangeVolume(ambnBus, main.masterMusicVolume);
}

// Music and ambience asked for while the banks were loading: their events could not be found then.
void AudioManager::StartPendingTracks() {
    if (std::optional<PendingTrack> bgm = std::exchange(pendingBgm_, std::nullopt)) {
        if (bgm->fading)
            PlayBGMFading(bgm->event, bgm->fadeOutDur, bgm->volume);
        else
            PlayBGM(bgm->event, bgm->volume);
        for (auto& [name, value] : bgm->parameters)
            ChangeBGMParameter(name, value);
        if (bgm->paused) BGMSetPaused(true);
    }
    if (std::optional<PendingTrack> amb = std::exchange(pendingAmb_, std::nullopt)) {
        PlayAmbience(amb->event, amb->volume);
        for (auto& [name, value] : amb->parameters)
            ChangeAmbienceParameter(name, value);
        if (amb->paused) AmbienceSetPaused(true);
    }
}

void AudioManager::Update() {
    if (Instance() != this) return;
    // A deactivated object kills its routines; take the loading up again where the banks are.
    if (loadingBanks_ && !loadRoutine_.IsRunning()) loadRoutine_ = StartRoutine(LoadBanks());
    ApplyDistanceVolume();
    LoopTextSounds();
}

void AudioManager::ApplyDistanceVolume() {
    if (SceneLoad* loader = SceneLoad::Instance(); loader && loader->IsLoading()) return;
    auto modifiers = Engine::Get().Scenes().FindObjectsOfType<TonvekParameterVolumeModifierFromDistance>();
    float value = 1;
    if (!modifiers.empty()) {
        float sum = 0;
        for (auto* m : modifiers)
            sum += m->GetVolumeModifier();
        value = sum / static_cast<float>(modifiers.size());
    }
    bgmVolumeParameter = value;
    bgmInstance.SetParameter(BGM_VOLUME_PARAMETER, value);
}

// ---- music ----

void AudioManager::StartBGM(const AudioEventRef& bgm, float volume) {
    bgmInstance = CreateInstance(bgm);
    bgmInstance.Start();
    currentBGM = bgm;
    bgmVolumeParameter = bgmInstance.Parameter(BGM_VOLUME_PARAMETER);
    bgmInstance.SetVolume(volume);
}

void AudioManager::StopCurrentBGM(bool fadeOut) {
    if (currentBGM.IsNull()) return;
    bgmInstance.Stop(fadeOut ? AudioStopMode::AllowFadeOut : AudioStopMode::Immediate);
    bgmInstance.Release();
    currentBGM = {};
}

void AudioManager::PlayBGM(const AudioEventRef& bgm, float volume) {
    ++musicRequest_;
    bool same = bgm == currentBGM;
    if (!same) MapInfo::CanChangeBgm() = false;
    if (loadingBanks_) {
        pendingBgm_ = PendingTrack{bgm, volume};
        return;
    }
    if (same) {
        bgmInstance.SetVolume(volume);
        return;
    }
    StopCurrentBGM(true);
    StartBGM(bgm, volume);
}

void AudioManager::PlayBGMFading(const AudioEventRef& bgm, float fadeOutDur, float volume) {
    uint64_t request = ++musicRequest_;
    MapInfo::CanChangeBgm() = false;
    if (loadingBanks_) {
        pendingBgm_ = PendingTrack{bgm, volume, fadeOutDur, true};
        return;
    }
    if (bgm == currentBGM) return;
    if (fadeOutDur > 0) {
        StartRoutine(CrossFade(bgm, fadeOutDur, volume, request));
        return;
    }
    StopCurrentBGM(false);
    StartBGM(bgm, volume);
}

void AudioManager::StopBGM() {
    ++musicRequest_;
    pendingBgm_.reset();
    StopCurrentBGM(true);
    MapInfo::CanChangeBgm() = false;
}

void AudioManager::BGMSetPaused(bool paused) {
    if (pendingBgm_) pendingBgm_->paused = paused;
    if (!currentBGM.IsNull()) bgmInstance.SetPaused(paused);
}

int AudioManager::GetBGMTimelinePosition() const {
    return bgmInstance.TimelinePositionMs();
}

void AudioManager::ChangeBGMParameter(const std::string& name, float value) {
    if (pendingBgm_) pendingBgm_->parameters.emplace_back(name, value);
    bgmInstance.SetParameter(name, value);
}

Routine AudioManager::FadeOut(float dur) {
    return FadeMusic(dur, ++musicRequest_);
}

// May run on another component's object: it holds the manager weakly and the instance it started on, so a
// later track is never touched.
Routine AudioManager::FadeMusic(float dur, uint64_t request) {
    Ref<AudioManager> self(this);
    AudioEventInstance music = bgmInstance;
    auto value = std::make_shared<float>(music.Volume());
    Tween tween = Tweens::To(
        this, [value] { return *value; }, [value](float v) { *value = v; }, 0.0f, dur);
    float elapsed = 0;
    while (elapsed < dur) {
        if (!self || self->musicRequest_ != request) {
            tween.Kill();
            co_return;
        }
        music.SetVolume(*value);
        co_await NextFrame();
        elapsed += Time::deltaTime;
    }
    if (self && self->musicRequest_ == request) music.SetVolume(0);
}

Routine AudioManager::CrossFade(AudioEventRef bgm, float fadeOutDur, float volume, uint64_t request) {
    StartRoutine(FadeMusic(fadeOutDur, request));
    co_await Seconds(fadeOutDur);
    if (musicRequest_ != request) co_return;
    StopCurrentBGM(false);
    StartBGM(bgm, volume);
}

// ---- ambience ----

void AudioManager::PlayAmbience(const AudioEventRef& amb, float volume) {
    MapInfo::CanChangeAmbience() = false;
    if (loadingBanks_) {
        pendingAmb_ = PendingTrack{amb, volume};
        return;
    }
    if (!(amb == currentAmbience)) {
        if (!currentAmbience.IsNull()) {
            ambInstance.Stop(AudioStopMode::AllowFadeOut);
            ambInstance.Release();
        }
        ambInstance = CreateInstance(amb);
        ambInstance.Start();
        currentAmbience = amb;
    }
    ambInstance.SetVolume(volume);
}

void AudioManager::StopAmbience() {
    pendingAmb_.reset();
    if (!currentAmbience.IsNull()) {
        ambInstance.Stop(AudioStopMode::AllowFadeOut);
        ambInstance.Release();
        currentAmbience = {};
    }
    MapInfo::CanChangeAmbience() = false;
}

void AudioManager::ChangeAmbienceParameter(const std::string& name, float value) {
    if (pendingAmb_) pendingAmb_->parameters.emplace_back(name, value);
    if (!currentAmbience.IsNull()) ambInstance.SetParameter(name, value);
}

void AudioManager::AmbienceSetPaused(bool paused) {
    if (pendingAmb_) pendingAmb_->paused = paused;
    if (!currentAmbience.IsNull()) ambInstance.SetPaused(paused);
}

// ---- one-shots ----

AudioEventInstance AudioManager::PlaySFX(const std::string& path, int value) {
    AudioEventInstance sfx = CreateInstance(AudioEventRef::FromPath(path));
    // Handed over without a name: it changes nothing audible, callers pass 0.
    sfx.SetParameter("", static_cast<float>(value));
    sfx.Start();
    sfxInstance = sfx;
    return sfx;
}

void AudioManager::PlayOneShot(const std::string& path) {
    if (!path.empty()) PlaySFX(path);
}

void AudioManager::PlayFootstep(const FootstepSound& step) {
    EngineAudio::PlayFootstepEvent(footstep.empty() ? EngineAudio::FOOTSTEP_EVENT : footstep, step);
}

// ---- say lines ----

void AudioManager::PlayTextSound(const std::string& path, bool loop) {
    if (path.empty()) return;
    auto old = textSounds_.find(path);
    if (old != textSounds_.end()) {
        old->second.instance.Stop(AudioStopMode::Immediate);
        old->second.instance.Release();
    }
    TextSound sound{CreateInstance(AudioEventRef::FromPath(path)), loop, false};
    sound.instance.Start();
    textSounds_[path] = sound;
}

void AudioManager::PauseTextSound(const std::string& path) {
    auto it = textSounds_.find(path);
    if (it == textSounds_.end()) return;
    it->second.instance.SetPaused(true);
    it->second.paused = true;
}

void AudioManager::StopTextSound(const std::string& path) {
    auto it = textSounds_.find(path);
    if (it == textSounds_.end()) return;
    it->second.instance.Stop(AudioStopMode::AllowFadeOut);
    it->second.instance.Release();
    textSounds_.erase(it);
}

// A looping tag sound goes round until a tag stops it, whatever the event itself does; the others are let
// go once they have ended.
void AudioManager::LoopTextSounds() {
    for (auto it = textSounds_.begin(); it != textSounds_.end();) {
        TextSound& sound = it->second;
        if (sound.paused || sound.instance.IsPlaying()) {
            ++it;
        } else if (sound.loop) {
            sound.instance.Start();
            ++it;
        } else {
            sound.instance.Release();
            it = textSounds_.erase(it);
        }
    }
}

void AudioManager::PlayVoiceOver(const std::string& path) {
    voiceOverInstance.Stop(AudioStopMode::Immediate);
    voiceOverInstance.Release();
    voiceOverInstance = path.empty() ? AudioEventInstance() : CreateInstance(AudioEventRef::FromPath(path));
    voiceOverInstance.Start();
}

void AudioManager::StopVoiceOver() {
    voiceOverInstance.Stop(AudioStopMode::AllowFadeOut);
}

AudioEventInstance AudioManager::PlaySFX(const AudioEventRef& sfx, float volume) {
    AudioEventInstance instance = CreateInstance(sfx);
    instance.SetVolume(volume);
    instance.Start();
    sfxInstance = instance;
    return instance;
}

AudioEventInstance AudioManager::PlaySFXDialogue() {
    sfxDialogueInstance.Start();
    return sfxDialogueInstance;
}

void AudioManager::StopLatestSFX(bool fadeout) {
    sfxInstance.Stop(fadeout ? AudioStopMode::AllowFadeOut : AudioStopMode::Immediate);
}

float AudioManager::ChangeVolume(AudioBus& bus, float value) {
    float v = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    bus.SetVolume(v);
    return v;
}

} // namespace velmo
