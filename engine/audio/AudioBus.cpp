#include "engine/audio/AudioBus.h"

#include "engine/audio/AudioSystem.h"

namespace velmo {

namespace {
AudioSystem* Owner(uint64_t serial) {
    AudioSystem* a = AudioSystem::Current();
    return a && serial && a->Serial() == serial ? a : nullptr;
}
} // namespace

bool AudioBus::IsValid() const {
    AudioSystem* a = Owner(serial_);
    return a && a->HasBus(path_);
}

void AudioBus::SetVolume(float volume) {
    if (AudioSystem* a = Owner(serial_)) a->SetBusVolume(path_, volume);
}

float AudioBus::Volume() const {
    AudioSystem* a = Owner(serial_);
    return a ? a->BusVolume(path_) : 0;
}

} // namespace velmo
