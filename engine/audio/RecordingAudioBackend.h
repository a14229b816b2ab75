#pragma once
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioFinishQueue.h"

#include <map>
#include <string>
#include <vector>

namespace velmo {

// A backend for tests: plays nothing, records every call with its values and keeps the state a real
// mixer would have. A voice ends when the test says so (Finish), through the same cross-thread queue a
// real audio thread would use.
class RecordingAudioBackend : public AudioBackend {
public:
    struct Call {
        std::string op; // Open, LoadSample, FreeSample, Play, SetVoice, SetPaused, Stop
        AudioVoiceId voice = 0;
        AudioSampleId sample = 0;
        std::string name; // the sample's resource path
        bool loop = false;
        bool paused = false;
        float gain = 0;
        float pan = 0;
        std::string Text() const;
    };
    struct VoiceState {
        AudioSampleId sample = 0;
        std::string name;
        bool loop = false;
        bool paused = false;
        bool playing = true;
        float gain = 0;
        float pan = 0;
    };

    // Without a device the backend behaves like SDL_mixer's silent mode.
    explicit RecordingAudioBackend(bool device = true) : device_(device) {}

    bool Open() override;
    bool HasDevice() const override { return device_; }
    AudioSampleId LoadSample(const std::filesystem::path& file, const std::string& name,
                             std::string& error) override;
    void FreeSample(AudioSampleId sample) override;
    double SampleLengthMs(AudioSampleId sample) const override;
    AudioVoiceId Play(AudioSampleId sample, const AudioVoiceSettings& settings) override;
    void SetVoice(AudioVoiceId voice, float gain, float pan) override;
    void SetPaused(AudioVoiceId voice, bool paused) override;
    void Stop(AudioVoiceId voice) override;
    void TakeFinished(std::vector<AudioVoiceId>& out) override;

    // Test controls.
    void SetSampleLengthMs(const std::string& name, double ms) { lengths_[name] = ms; }
    void SetDefaultLengthMs(double ms) { defaultLength_ = ms; }
    // The voice plays out, as the audio thread would report it.
    void Finish(AudioVoiceId voice);

    // What happened.
    const std::vector<Call>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    int Count(const std::string& op) const;
    const Call* LastCall(const std::string& op) const;
    const VoiceState* Voice(AudioVoiceId voice) const;
    // Playing voices of this sample name (all names when empty), oldest first.
    std::vector<AudioVoiceId> PlayingVoices(const std::string& name = {}) const;
    int SampleLoads(const std::string& name) const;

private:
    bool device_;
    std::vector<Call> calls_;
    std::map<AudioSampleId, std::string> samples_;
    std::map<std::string, double> lengths_;
    double defaultLength_ = 1000;
    std::map<AudioVoiceId, VoiceState> voices_;
    AudioSampleId nextSample_ = 1;
    AudioVoiceId nextVoice_ = 1;
    AudioFinishQueue ended_;
};

} // namespace velmo
