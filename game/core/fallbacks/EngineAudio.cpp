#include "game/core/fallbacks/EngineAudio.h"

#include "engine/audio/AudioSystem.h"

namespace velmo {

void EngineAudio::PlayOneShot(const std::string& path) {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio || !audio->AllBanksLoaded() || path.empty()) return;
    AudioEventInstance instance = audio->CreateInstance(path);
    instance.Start();
    instance.Release();
}

void EngineAudio::PlayVoiceOver(const std::string& path) {
    voiceOver_.Stop(AudioStopMode::Immediate);
    voiceOver_.Release();
    voiceOver_ = {};
    AudioSystem* audio = AudioSystem::Current();
    if (!audio || !audio->AllBanksLoaded() || path.empty()) return;
    voiceOver_ = audio->CreateInstance(path);
    voiceOver_.Start();
}

void EngineAudio::StopVoiceOver() {
    voiceOver_.Stop(AudioStopMode::AllowFadeOut);
}

void EngineAudio::PlayFootstep(const FootstepSound& step) {
    PlayFootstepEvent(FOOTSTEP_EVENT, step);
}

void EngineAudio::PlayFootstepEvent(const std::string& event, const FootstepSound& step) {
    AudioSystem* audio = AudioSystem::Current();
    // Steps taken while the banks are still loading go unheard rather than unknown.
    if (!audio || !audio->AllBanksLoaded() || event.empty()) return;
    AudioEventInstance instance = audio->CreateInstance(event);
    instance.SetParameter("Surface", step.surface);
    instance.SetParameter("OnRun", step.onRun);
    instance.Start();
    instance.Set3DPosition(step.position);
    instance.Release();
}

} // namespace velmo
