#pragma once
#include "engine/audio/AudioEventInstance.h"
#include "engine/audio/AudioEventRef.h"
#include "engine/core/Component.h"

#include <map>
#include <string>

namespace velmo {

// A sound event placed in a scene: heard from the object's position (for spatial events), started by
// content or code. A one-shot started again lets the last one play out; a loop restarts. Disabling the
// object stops a loop (with the event's fade-out when `allowFadeOut`) and lets a one-shot finish.
class AudioEmitter : public Component {
public:
    AudioEventRef event;
    // Plays once the requested banks are loaded, from the first frame on.
    bool playOnStart = false;
    bool allowFadeOut = true;
    float volume = 1;
    std::map<std::string, float> parameters; // given to every instance at its start

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("event", event);
        v("playOnStart", playOnStart);
        v("allowFadeOut", allowFadeOut);
        v("volume", volume);
        v("parameters", parameters);
    }

    void Play();
    void Stop();
    // Kept for later starts and given to the current instance.
    void SetParameter(const std::string& name, float value);
    void SetVolume(float v);
    // A different event stops the current one.
    void SetEvent(const AudioEventRef& ref);
    void SetEventPath(const std::string& path) { SetEvent(AudioEventRef::FromPath(path)); }
    bool IsPlaying() const { return instance_.IsPlaying(); }
    const AudioEventInstance& Instance() const { return instance_; }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PlayWhenReady();
    AudioEventInstance instance_;
    bool pendingPlay_ = false;
};

} // namespace velmo
