#include "game/audio/IndividualTonvekPlay.h"

#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"

namespace velmo {

void IndividualTonvekPlay::PlaySound() {
    if (soundToPlay.empty()) return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(soundToPlay);
    else
        Log::Warning("IndividualTonvekPlay on '{}': no audio manager to play '{}'", gameObject()->Path(),
                     soundToPlay);
}

} // namespace velmo
