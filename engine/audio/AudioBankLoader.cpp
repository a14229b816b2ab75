#include "engine/audio/AudioBankLoader.h"

#include "engine/audio/AudioSystem.h"

namespace velmo {

void AudioBankLoader::Awake() {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) return;
    for (auto& b : banks)
        audio->LoadBank(b, loadSampleData);
}

} // namespace velmo
