#include "game/audio/commands/StopTonvek.h"

#include "engine/core/Log.h"
#include "engine/flow/Flowchart.h"
#include "game/audio/AudioManager.h"

namespace velmo {

std::string StopTonvek::GetSummary() const {
    return std::string("Stopping ") + EnumName(typeTonvek);
}

void StopTonvek::OnEnter() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) {
        Log::Warning("{}: no audio manager", Where());
        Continue();
        return;
    }
    switch (typeTonvek) {
    case SoundType::BGM:
        if (fadeOut)
            GetFlowchart()->StartRoutine(audio->FadeOut(fadeOutDur));
        else
            audio->StopBGM();
        break;
    case SoundType::SFX:
        audio->StopLatestSFX(fadeOut);
        break;
    case SoundType::ambience:
        // The event's own fade-out; fadeOut does not apply.
        audio->StopAmbience();
        break;
    }
    Continue();
}

} // namespace velmo
