#include "game/audio/FadingAudioSource.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace velmo {

std::shared_ptr<AudioClip> FadingAudioSource::Clip() const {
    AudioSource* s = audioSource.Get();
    return s ? s->clip : nullptr;
}

bool FadingAudioSource::IsPlaying() const {
    AudioSource* s = audioSource.Get();
    return s && s->IsPlaying();
}

bool FadingAudioSource::Loop() const {
    AudioSource* s = audioSource.Get();
    return s && s->loop;
}

float FadingAudioSource::Volume() const {
    AudioSource* s = audioSource.Get();
    return s ? s->volume : 0;
}

bool FadingAudioSource::SourceEnabled() const {
    AudioSource* s = audioSource.Get();
    return s && s->Enabled();
}

void FadingAudioSource::Awake() {
    audioSource = gameObject()->GetComponent<AudioSource>();
    if (AudioSource* s = audioSource.Get()) s->SetVolume(0);
}

void FadingAudioSource::OnEnable() {
    if (AudioSource* s = audioSource.Get()) {
        s->SetEnabled(true);
        s->Play();
    }
    fadeState = FadeState::FadingIn;
}

void FadingAudioSource::OnDisable() {
    if (AudioSource* s = audioSource.Get()) {
        s->SetEnabled(false);
        s->Stop();
    }
    fadeState = FadeState::None;
}

void FadingAudioSource::Fade(std::shared_ptr<AudioClip> clip, float volume, bool loop) {
    if (!clip || clip == Clip()) return;
    nextClip = std::move(clip);
    nextClipVolume = volume;
    nextClipLoop = loop;
    if (SourceEnabled() && IsPlaying())
        fadeState = FadeState::FadingOut;
    else
        StartNextClip();
}

void FadingAudioSource::StartNextClip() {
    AudioSource* s = audioSource.Get();
    if (!s) return;
    s->SetClip(nextClip);
    s->SetLoop(nextClipLoop);
    fadeState = FadeState::FadingIn;
    if (s->Enabled()) s->Play();
}

void FadingAudioSource::Play() {
    fadeState = FadeState::FadingIn;
    if (AudioSource* s = audioSource.Get()) s->Play();
}

void FadingAudioSource::Stop() {
    if (AudioSource* s = audioSource.Get()) s->Stop();
    fadeState = FadeState::None;
}

void FadingAudioSource::Update() {
    AudioSource* s = audioSource.Get();
    if (!s || !s->Enabled()) return;
    float step = FadeSpeed * Time::deltaTime;
    if (fadeState == FadeState::FadingOut) {
        if (s->volume > FadeOutThreshold)
            s->SetVolume(s->volume - step);
        else
            StartNextClip();
    } else if (fadeState == FadeState::FadingIn) {
        if (s->volume < nextClipVolume)
            s->SetVolume(s->volume + step);
        else
            fadeState = FadeState::None;
    }
}

} // namespace velmo
