#include "game/audio/commands/MirelTonvekPlay.h"

#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"
#include "game/core/MapInfo.h"

namespace velmo {

std::string MirelTonvekPlay::GetSummary() const {
    return std::string(EnumName(typeTonvek)) + " " + eventSound.ToString();
}

void MirelTonvekPlay::OnEnter() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) Log::Warning("{}: no audio manager; '{}' stays silent", Where(), eventSound.ToString());
    switch (typeTonvek) {
    case SoundType::BGM:
        if (audio) {
            if (customBGMFading)
                audio->PlayBGMFading(eventSound, fadeOutDur, volume);
            else
                audio->PlayBGM(eventSound, volume);
        }
        MapInfo::CanChangeBgm() = false;
        break;
    case SoundType::SFX:
        if (audio) audio->PlaySFX(eventSound, volume);
        break;
    case SoundType::ambience:
        if (audio) audio->PlayAmbience(eventSound, volume);
        MapInfo::CanChangeAmbience() = false;
        break;
    }
    Continue();
}

} // namespace velmo
