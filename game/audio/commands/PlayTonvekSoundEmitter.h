#pragma once
#include "engine/audio/AudioEmitter.h"
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"

namespace velmo {

// Starts a placed sound emitter.
class PlayTonvekSoundEmitter : public Command {
public:
    Ref<AudioEmitter> studioEventEmitter;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("studioEventEmitter", studioEventEmitter);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
