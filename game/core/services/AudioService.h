#pragma once
#include "engine/audio/AudioEventRef.h"
#include "engine/core/Vec3.h"

#include <string>

namespace velmo {

// One step of the player: the footstep event's "Surface" and "OnRun" values and where it sounds.
struct FootstepSound {
    float surface = 0;
    float onRun = 0;
    Vec3 position;
};

// The audio manager as the rest of the game plays through it.
class AudioService {
public:
    static constexpr const char* SERVICE_NAME = "audio";
    virtual ~AudioService() = default;

    virtual void PlayOneShot(const std::string& path) = 0;
    virtual void PlayFootstep(const FootstepSound& step) = 0;
    virtual void PlayBGM(const AudioEventRef& event, float volume) = 0;
    virtual void StopBGM() = 0;
    virtual void ChangeBGMParameter(const std::string& name, float value) = 0;
    virtual void PlayAmbience(const AudioEventRef& event, float volume) = 0;
    virtual void StopAmbience() = 0;

    // Sounds a say line's tags start by event path: once ({audio=...}) or over and over until stopped
    // ({audioloop=...}). They are kept by path, so later tags pause ({audiopause=...}) or stop
    // ({audiostop=...}) them; playing a kept path again starts it afresh.
    virtual void PlayTextSound(const std::string& path, bool loop) = 0;
    virtual void PauseTextSound(const std::string& path) = 0;
    virtual void StopTextSound(const std::string& path) = 0;
    // The voice-over of a say line: one event a line, replacing the one before.
    virtual void PlayVoiceOver(const std::string& path) = 0;
    virtual void StopVoiceOver() = 0;
    virtual bool VoiceOverPlaying() const = 0;
};

} // namespace velmo
