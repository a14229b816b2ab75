#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace velmo {

void AudioListener::OnEnable() {
    LateUpdate();
}

void AudioListener::LateUpdate() {
    if (AudioSystem* audio = AudioSystem::Current()) audio->SetListenerPosition(transform().Position());
}

} // namespace velmo
