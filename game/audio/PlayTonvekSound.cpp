#include "game/audio/PlayTonvekSound.h"

#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"

namespace velmo {

void PlayTonvekSound::PlaySFX() {
    if (dontLoop && played) return;
    played = true;
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(tonvekSFX, 1.0f);
    else
        Log::Warning("PlayTonvekSound on '{}': no audio manager to play '{}'", gameObject()->Path(),
                     tonvekSFX.ToString());
}

} // namespace velmo
