#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace velmo {

class AudioSource;

// Plays a clip on the object's own audio source when an animation event calls playClip.
class AnimationCallScript : public Component {
public:
    std::shared_ptr<AudioClip> clip;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("clip", clip);
    }

    void playClip();

protected:
    void Start() override;

private:
    Ref<AudioSource> audio_;
};

} // namespace velmo
