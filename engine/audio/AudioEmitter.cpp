#include "engine/audio/AudioEmitter.h"

#include "engine/audio/AudioSystem.h"

#include <cmath>

namespace velmo {

void AudioEmitter::Play() {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio || event.IsNull()) return;
    pendingPlay_ = false;
    if (instance_.IsValid() && instance_.IsPlaying() && instance_.Description().IsOneShot()) {
        instance_.Release();
        instance_ = {};
    }
    if (!instance_.IsValid()) instance_ = audio->CreateInstance(event);
    if (!instance_.IsValid()) return;
    for (auto& [name, value] : parameters)
        instance_.SetParameter(name, value);
    instance_.SetVolume(volume);
    instance_.Set3DPosition(transform().Position());
    instance_.Start();
}

void AudioEmitter::Stop() {
    pendingPlay_ = false;
    instance_.Stop(allowFadeOut ? AudioStopMode::AllowFadeOut : AudioStopMode::Immediate);
}

void AudioEmitter::SetParameter(const std::string& name, float value) {
    parameters[name] = value;
    instance_.SetParameter(name, value);
}

void AudioEmitter::SetVolume(float v) {
    volume = std::isfinite(v) && v > 0 ? v : 0;
    instance_.SetVolume(volume);
}

void AudioEmitter::SetEvent(const AudioEventRef& ref) {
    if (ref == event && !ref.IsNull()) return;
    Stop();
    instance_.Release();
    instance_ = {};
    event = ref;
}

void AudioEmitter::PlayWhenReady() {
    AudioSystem* audio = AudioSystem::Current();
    if (pendingPlay_ && audio && audio->AllBanksLoaded()) Play();
}

void AudioEmitter::Start() {
    pendingPlay_ = playOnStart;
    PlayWhenReady();
}

void AudioEmitter::Update() {
    PlayWhenReady();
}

void AudioEmitter::LateUpdate() {
    if (instance_.IsPlaying()) instance_.Set3DPosition(transform().Position());
}

void AudioEmitter::OnDisable() {
    pendingPlay_ = false;
    if (!instance_.Description().IsOneShot()) Stop();
}

void AudioEmitter::OnDestroy() {
    instance_.Release();
    instance_ = {};
}

} // namespace velmo
