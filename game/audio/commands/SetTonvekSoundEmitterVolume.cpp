#include "game/audio/commands/SetTonvekSoundEmitterVolume.h"

#include "engine/audio/AudioEmitter.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

namespace velmo {

std::string SetTonvekSoundEmitterVolume::GetSummary() const {
    AudioEmitter* e = studioEventEmitter.Get();
    return e ? fmt::format("{} to {}", e->gameObject()->name, volume) : "null";
}

void SetTonvekSoundEmitterVolume::OnEnter() {
    if (AudioEmitter* e = studioEventEmitter.Get()) {
        // The instance playing now only; the emitter's own volume for later starts stays.
        AudioEventInstance current = e->Instance();
        current.SetVolume(volume);
    } else {
        Log::Warning("{}: no sound emitter set", Where());
    }
    Continue();
}

} // namespace velmo
