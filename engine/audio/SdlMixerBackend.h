#pragma once
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioFinishQueue.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <unordered_map>
#include <vector>

namespace velmo {

// Sound through SDL_mixer: every sample decoded into a chunk, every voice one mixer channel. The backend
// starts SDL's audio subsystem itself; without a device (or a second open backend) it stays silent, logs
// that once, and lets one-shot voices end at once so nothing waits on them.
class SdlMixerBackend : public AudioBackend {
public:
    static constexpr int FREQUENCY = 44100;
    static constexpr int CHUNK_SAMPLES = 1024;
    static constexpr int CHANNEL_COUNT = 32;

    SdlMixerBackend() = default;
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    bool Open() override;
    bool HasDevice() const override { return open_; }
    AudioSampleId LoadSample(const std::filesystem::path& file, const std::string& name,
                             std::string& error) override;
    void FreeSample(AudioSampleId sample) override;
    double SampleLengthMs(AudioSampleId sample) const override;
    AudioVoiceId Play(AudioSampleId sample, const AudioVoiceSettings& settings) override;
    void SetVoice(AudioVoiceId voice, float gain, float pan) override;
    void SetPaused(AudioVoiceId voice, bool paused) override;
    void Stop(AudioVoiceId voice) override;
    void TakeFinished(std::vector<AudioVoiceId>& out) override;

private:
    struct Sample {
        Mix_Chunk* chunk = nullptr;
        double lengthMs = 0;
    };
    // A channel stays busy until the main thread has taken its end, so a late end from the audio thread
    // can never be mistaken for the end of a newer voice on the same channel.
    struct Channel {
        AudioVoiceId voice = 0;
        bool busy = false;
        int volume = -1;
        int panLeft = -1, panRight = -1;
    };
    static void OnChannelFinished(int channel); // audio thread
    int ChannelOf(AudioVoiceId voice) const;
    void Apply(int channel, float gain, float pan);

    bool tried_ = false;
    bool open_ = false;
    bool subsystem_ = false;
    int frequency_ = FREQUENCY;
    Uint16 format_ = AUDIO_S16SYS;
    int outChannels_ = 2;
    std::unordered_map<AudioSampleId, Sample> samples_;
    AudioSampleId nextSample_ = 1;
    std::vector<Channel> channels_;
    int nextChannel_ = 0;
    uint32_t generation_ = 0;
    AudioFinishQueue ended_; // channel numbers, from the audio thread
    std::vector<AudioVoiceId> silentEnded_;
    AudioVoiceId nextSilentVoice_ = 1;
    std::vector<uint32_t> scratch_;
    bool warnedFull_ = false;
};

} // namespace velmo
