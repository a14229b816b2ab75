#pragma once
#include "engine/audio/AudioEventRef.h"
#include "engine/core/Component.h"

namespace velmo {

// Plays its event at full volume when a scene or animation event calls PlaySFX; with dontLoop only the
// first call plays.
class PlayTonvekSound : public Component {
public:
    AudioEventRef tonvekSFX;
    bool dontLoop = false;
    bool played = false;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("tonvekSFX", tonvekSFX);
        v("dontLoop", dontLoop);
        v("played", played);
    }

    void PlaySFX();
};

} // namespace velmo
