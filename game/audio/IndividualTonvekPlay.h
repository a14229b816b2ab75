#pragma once
#include "engine/core/Component.h"

#include <string>

namespace velmo {

// Plays one event path through the audio manager when a scene or animation event calls PlaySound.
class IndividualTonvekPlay : public Component {
public:
    std::string soundToPlay;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("soundToPlay", soundToPlay);
    }

    void PlaySound();
};

} // namespace velmo
