#include "game/audio/commands/PlayTonvekSoundEmitter.h"

#include "engine/audio/AudioEmitter.h"
#include "engine/core/Log.h"

namespace velmo {

std::string PlayTonvekSoundEmitter::GetSummary() const {
    AudioEmitter* e = studioEventEmitter.Get();
    return e ? e->gameObject()->name : "null";
}

void PlayTonvekSoundEmitter::OnEnter() {
    if (AudioEmitter* e = studioEventEmitter.Get())
        e->Play();
    else
        Log::Warning("{}: no sound emitter set", Where());
    Continue();
}

} // namespace velmo
