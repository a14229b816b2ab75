#pragma once
#include "engine/audio/AudioEmitter.h"
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"

namespace velmo {

// Sets the volume of the event a placed emitter is playing now.
class SetTonvekSoundEmitterVolume : public Command {
public:
    Ref<AudioEmitter> studioEventEmitter;
    float volume = 1;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("studioEventEmitter", studioEventEmitter);
        v("volume", volume);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
