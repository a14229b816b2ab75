#include "engine/audio/AudioEventInstance.h"

#include "engine/audio/AudioEventDescription.h"
#include "engine/audio/AudioSystem.h"

#include <cmath>

namespace velmo {

namespace {
// The system that made the instance, while it still runs; null makes every call a no-op.
AudioSystem* Owner(const std::shared_ptr<AudioInstanceState>& s) {
    if (!s || s->dead || !s->def) return nullptr;
    AudioSystem* a = AudioSystem::Current();
    return a && a->Serial() == s->systemSerial ? a : nullptr;
}
} // namespace

bool AudioEventInstance::IsValid() const {
    return Owner(state_) != nullptr;
}

void AudioEventInstance::Start() {
    if (AudioSystem* a = Owner(state_)) a->Start(state_);
}

void AudioEventInstance::Stop(AudioStopMode mode) {
    if (AudioSystem* a = Owner(state_)) a->Stop(*state_, mode);
}

void AudioEventInstance::SetPaused(bool paused) {
    if (AudioSystem* a = Owner(state_)) a->SetPaused(*state_, paused);
}

bool AudioEventInstance::IsPaused() const {
    return Owner(state_) && state_->paused;
}

void AudioEventInstance::Release() {
    if (AudioSystem* a = Owner(state_)) a->Release(*state_);
}

void AudioEventInstance::SetVolume(float volume) {
    if (Owner(state_)) state_->volume = std::isfinite(volume) && volume > 0 ? volume : 0;
}

float AudioEventInstance::Volume() const {
    return Owner(state_) ? state_->volume : 0;
}

void AudioEventInstance::SetParameter(const std::string& name, float value) {
    if (!Owner(state_) || !std::isfinite(value)) return;
    if (const AudioParameterDef* p = state_->def->FindParameter(name)) value = p->Clamp(value);
    for (auto& [n, v] : state_->parameters)
        if (n == name) {
            v = value;
            return;
        }
    state_->parameters.emplace_back(name, value);
}

float AudioEventInstance::Parameter(const std::string& name) const {
    if (!Owner(state_)) return 0;
    for (auto& [n, v] : state_->parameters)
        if (n == name) return v;
    return 0;
}

void AudioEventInstance::Set3DPosition(Vec3 position) {
    if (Owner(state_)) state_->position = position;
}

Vec3 AudioEventInstance::Position() const {
    return Owner(state_) ? state_->position : Vec3{};
}

void AudioEventInstance::SetDistanceRange(float minDistance, float maxDistance) {
    if (!Owner(state_) || !(minDistance >= 0) || !(maxDistance > minDistance)) return;
    state_->minDistance = minDistance;
    state_->maxDistance = maxDistance;
}

void AudioEventInstance::AttachTo(GameObject* object) {
    if (!Owner(state_)) return;
    state_->attached = Ref<GameObject>(object);
    if (object) state_->position = object->transform.Position();
}

AudioPlaybackState AudioEventInstance::PlaybackState() const {
    return Owner(state_) ? state_->state : AudioPlaybackState::Stopped;
}

int AudioEventInstance::TimelinePositionMs() const {
    if (!Owner(state_) || state_->state == AudioPlaybackState::Stopped) return 0;
    double t = state_->timelineMs;
    double len = state_->lengthMs;
    if (len > 0) t = state_->def->loop ? std::fmod(t, len) : std::min(t, len);
    return static_cast<int>(t);
}

AudioEventDescription AudioEventInstance::Description() const {
    return Owner(state_) ? AudioEventDescription(state_->def) : AudioEventDescription();
}

std::string AudioEventInstance::Path() const {
    return Owner(state_) ? state_->def->path : std::string();
}

} // namespace velmo
