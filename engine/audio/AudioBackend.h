#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace velmo {

using AudioSampleId = uint32_t; // 0: none
using AudioVoiceId = uint32_t;  // 0: none (no free voice)

struct AudioVoiceSettings {
    bool loop = false;
    float gain = 1; // 0..1 after every volume, bus and distance factor
    float pan = 0;  // -1 left .. 1 right
    bool paused = false;
};

// The sound output the audio system drives: decoded samples and playing voices. Everything above it
// (events, buses, parameters, fades, distance) is computed by AudioSystem and arrives here as gain and
// pan. Implementations post the end of a voice from their audio thread to a queue and hand it over only in
// TakeFinished, on the main thread.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Opens the output once. False when there is no sound device: every later call is accepted and silent.
    virtual bool Open() = 0;
    virtual bool HasDevice() const = 0;

    // Decodes a whole file (WAV or OGG). `name` is the resource path, for logs and test records.
    virtual AudioSampleId LoadSample(const std::filesystem::path& file, const std::string& name,
                                     std::string& error) = 0;
    virtual void FreeSample(AudioSampleId sample) = 0;
    // Milliseconds of sound; 0 when unknown (no device).
    virtual double SampleLengthMs(AudioSampleId sample) const = 0;

    virtual AudioVoiceId Play(AudioSampleId sample, const AudioVoiceSettings& settings) = 0;
    virtual void SetVoice(AudioVoiceId voice, float gain, float pan) = 0;
    virtual void SetPaused(AudioVoiceId voice, bool paused) = 0;
    // Ends the voice at once; it is also reported by TakeFinished.
    virtual void Stop(AudioVoiceId voice) = 0;
    // Voices that ended (played out or stopped) since the last call.
    virtual void TakeFinished(std::vector<AudioVoiceId>& out) = 0;
};

} // namespace velmo
