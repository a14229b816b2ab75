#include "game/audio/AnimationCallScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace velmo {

void AnimationCallScript::Start() {
    audio_ = gameObject()->GetComponent<AudioSource>();
}

void AnimationCallScript::playClip() {
    // An animation event may fire in the first frame, before Start.
    if (!audio_) audio_ = gameObject()->GetComponent<AudioSource>();
    AudioSource* audio = audio_.Get();
    if (!audio) {
        Log::Warning("animationCallScript on '{}': no audio source on the object", gameObject()->Path());
        return;
    }
    audio->SetClip(clip);
    audio->Play();
}

} // namespace velmo
