#pragma once
#include "engine/audio/AudioInstanceState.h"

#include <memory>
#include <string>

namespace velmo {

class AudioEventDescription;

enum class AudioStopMode { AllowFadeOut, Immediate };

// A handle of one playing (or ready) event. Copies share the instance. An empty or inert handle (unknown
// event, released, or the audio system gone) accepts every call and does nothing. An instance nobody keeps
// plays to its end; a released one is freed when it stops.
class AudioEventInstance {
public:
    AudioEventInstance() = default;
    explicit AudioEventInstance(std::shared_ptr<AudioInstanceState> state) : state_(std::move(state)) {}

    bool IsValid() const;
    // Starts from the beginning; a playing instance restarts.
    void Start();
    // With fade-out allowed the event's own fade-out runs (none: it stops at once).
    void Stop(AudioStopMode mode = AudioStopMode::AllowFadeOut);
    void SetPaused(bool paused);
    bool IsPaused() const;
    // Frees the instance once it has stopped; the handle turns inert then.
    void Release();

    void SetVolume(float volume);
    float Volume() const;
    // Clamped to the parameter's range; a name the event does not declare is kept and does nothing.
    void SetParameter(const std::string& name, float value);
    // The current value; the declared default before any set; 0 for an unknown name.
    float Parameter(const std::string& name) const;

    // Position for spatial events; distance is measured in the x-y plane (z is depth).
    void Set3DPosition(Vec3 position);
    Vec3 Position() const;
    void SetDistanceRange(float minDistance, float maxDistance);
    // The position follows the object each frame until it is gone (null: stays where it is).
    void AttachTo(GameObject* object);

    AudioPlaybackState PlaybackState() const;
    bool IsPlaying() const { return PlaybackState() != AudioPlaybackState::Stopped; }
    // Milliseconds into the sound (wrapping for loops); 0 when stopped.
    int TimelinePositionMs() const;

    AudioEventDescription Description() const;
    std::string Path() const;

    friend bool operator==(const AudioEventInstance& a, const AudioEventInstance& b) {
        return a.state_ == b.state_;
    }
    const std::shared_ptr<AudioInstanceState>& State() const { return state_; }

private:
    std::shared_ptr<AudioInstanceState> state_;
};

} // namespace velmo
