#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"

namespace velmo {

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) return;
    Stop();
    voice_ = audio->PlaySource(*this, clip, loop, volume);
}

void AudioSource::Stop() {
    if (!voice_) return;
    AudioVoiceId v = voice_;
    voice_ = 0;
    if (AudioSystem* audio = AudioSystem::Current()) audio->StopVoice(v);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> newClip) {
    if (newClip == clip) return;
    Stop();
    clip = std::move(newClip);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

} // namespace velmo
