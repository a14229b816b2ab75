#include "engine/audio/RecordingAudioBackend.h"

#include <fmt/format.h>

namespace velmo {

std::string RecordingAudioBackend::Call::Text() const {
    if (op == "Play")
        return fmt::format("Play voice={} sample={} loop={} gain={:.3f} pan={:.3f}{}", voice, name, loop,
                           gain, pan, paused ? " paused" : "");
    if (op == "SetVoice") return fmt::format("SetVoice voice={} gain={:.3f} pan={:.3f}", voice, gain, pan);
    if (op == "SetPaused") return fmt::format("SetPaused voice={} paused={}", voice, paused);
    if (op == "Stop") return fmt::format("Stop voice={}", voice);
    if (op == "LoadSample" || op == "FreeSample") return fmt::format("{} sample={}", op, name);
    return op;
}

bool RecordingAudioBackend::Open() {
    calls_.push_back({.op = "Open"});
    return device_;
}

AudioSampleId RecordingAudioBackend::LoadSample(const std::filesystem::path& file, const std::string& name,
                                                std::string& error) {
    (void)file;
    (void)error;
    AudioSampleId id = nextSample_++;
    samples_[id] = name;
    calls_.push_back({.op = "LoadSample", .sample = id, .name = name});
    return id;
}

void RecordingAudioBackend::FreeSample(AudioSampleId sample) {
    auto it = samples_.find(sample);
    if (it == samples_.end()) return;
    calls_.push_back({.op = "FreeSample", .sample = sample, .name = it->second});
    samples_.erase(it);
}

double RecordingAudioBackend::SampleLengthMs(AudioSampleId sample) const {
    if (!device_) return 0;
    auto it = samples_.find(sample);
    if (it == samples_.end()) return 0;
    auto l = lengths_.find(it->second);
    return l == lengths_.end() ? defaultLength_ : l->second;
}

AudioVoiceId RecordingAudioBackend::Play(AudioSampleId sample, const AudioVoiceSettings& s) {
    auto it = samples_.find(sample);
    if (it == samples_.end()) return 0;
    AudioVoiceId v = nextVoice_++;
    voices_[v] = VoiceState{sample, it->second, s.loop, s.paused, true, s.gain, s.pan};
    calls_.push_back({.op = "Play",
                      .voice = v,
                      .sample = sample,
                      .name = it->second,
                      .loop = s.loop,
                      .paused = s.paused,
                      .gain = s.gain,
                      .pan = s.pan});
    if (!device_ && !s.loop) Finish(v);
    return v;
}

void RecordingAudioBackend::SetVoice(AudioVoiceId voice, float gain, float pan) {
    calls_.push_back({.op = "SetVoice", .voice = voice, .gain = gain, .pan = pan});
    auto it = voices_.find(voice);
    if (it == voices_.end() || !it->second.playing) return;
    it->second.gain = gain;
    it->second.pan = pan;
}

void RecordingAudioBackend::SetPaused(AudioVoiceId voice, bool paused) {
    calls_.push_back({.op = "SetPaused", .voice = voice, .paused = paused});
    auto it = voices_.find(voice);
    if (it != voices_.end() && it->second.playing) it->second.paused = paused;
}

void RecordingAudioBackend::Stop(AudioVoiceId voice) {
    calls_.push_back({.op = "Stop", .voice = voice});
    Finish(voice);
}

void RecordingAudioBackend::Finish(AudioVoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !it->second.playing) return;
    it->second.playing = false;
    ended_.Post(voice);
}

void RecordingAudioBackend::TakeFinished(std::vector<AudioVoiceId>& out) {
    ended_.TakeAll(out);
}

int RecordingAudioBackend::Count(const std::string& op) const {
    int n = 0;
    for (auto& c : calls_)
        n += c.op == op;
    return n;
}

const RecordingAudioBackend::Call* RecordingAudioBackend::LastCall(const std::string& op) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->op == op) return &*it;
    return nullptr;
}

const RecordingAudioBackend::VoiceState* RecordingAudioBackend::Voice(AudioVoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

std::vector<AudioVoiceId> RecordingAudioBackend::PlayingVoices(const std::string& name) const {
    std::vector<AudioVoiceId> out;
    for (auto& [id, v] : voices_)
        if (v.playing && (name.empty() || v.name == name)) out.push_back(id);
    return out;
}

int RecordingAudioBackend::SampleLoads(const std::string& name) const {
    int n = 0;
    for (auto& c : calls_)
        n += c.op == "LoadSample" && c.name == name;
    return n;
}

} // namespace velmo
