#pragma once
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <memory>

namespace velmo {

// The engine's own plain sound player: one clip, no bank, no bus; heard at `volume` times the listener
// volume. Disabling or destroying it stops the sound.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool playOnEnable = false;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("clip", clip);
        v("volume", volume);
        v("loop", loop);
        v("playOnEnable", playOnEnable);
    }

    // From the start; a playing source restarts. Nothing without a clip or while disabled.
    void Play();
    void Stop();
    bool IsPlaying() const { return voice_ != 0; }
    // A new clip stops the old one.
    void SetClip(std::shared_ptr<AudioClip> newClip);
    void SetVolume(float v) { volume = v > 0 ? v : 0; }
    // Takes effect at the next Play.
    void SetLoop(bool l) { loop = l; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    AudioVoiceId voice_ = 0;
};

} // namespace velmo
