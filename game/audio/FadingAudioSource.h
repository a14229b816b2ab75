#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"

#include <memory>

namespace velmo {

class AudioSource;

// Cross-fades clips on the object's audio source: the playing clip fades down to a threshold, then the
// next one starts and fades up to its own volume.
class FadingAudioSource : public Component {
public:
    enum class FadeState { None = 0, FadingOut = 1, FadingIn = 2 };

    float FadeOutThreshold = 0.05f;
    // Volume per second.
    float FadeSpeed = 0.05f;
    std::shared_ptr<AudioClip> nextClip;
    bool nextClipLoop = false;
    float nextClipVolume = 0;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("FadeOutThreshold", FadeOutThreshold);
        v("FadeSpeed", FadeSpeed);
        v("nextClip", nextClip);
        v("nextClipLoop", nextClipLoop);
        v("nextClipVolume", nextClipVolume);
    }

    std::shared_ptr<AudioClip> Clip() const;
    bool IsPlaying() const;
    bool Loop() const;
    float Volume() const;
    FadeState State() const { return fadeState; }

    // A missing clip, or the clip already in the source, does nothing.
    void Fade(std::shared_ptr<AudioClip> clip, float volume, bool loop);
    void Play();
    void Stop();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartNextClip();
    bool SourceEnabled() const;

    Ref<AudioSource> audioSource;
    FadeState fadeState = FadeState::None;
};

template <> struct EnumInfo<FadingAudioSource::FadeState> {
    static constexpr std::pair<FadingAudioSource::FadeState, const char*> values[] = {
        {FadingAudioSource::FadeState::None, "None"},
        {FadingAudioSource::FadeState::FadingOut, "FadingOut"},
        {FadingAudioSource::FadeState::FadingIn, "FadingIn"},
    };
};

} // namespace velmo
