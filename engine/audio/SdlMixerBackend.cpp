#include "engine/audio/SdlMixerBackend.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace velmo {

namespace {
// SDL_mixer has one output and one finish callback for the process.
std::atomic<AudioFinishQueue*> g_endedQueue{nullptr};
SdlMixerBackend* g_openBackend = nullptr;

constexpr uint32_t CHANNEL_BITS = 6;
static_assert(SdlMixerBackend::CHANNEL_COUNT <= (1 << CHANNEL_BITS));
} // namespace

void SdlMixerBackend::OnChannelFinished(int channel) {
    if (AudioFinishQueue* q = g_endedQueue.load()) q->Post(static_cast<uint32_t>(channel));
}

SdlMixerBackend::~SdlMixerBackend() {
    if (open_) {
        Mix_ChannelFinished(nullptr);
        g_endedQueue = nullptr;
        Mix_HaltChannel(-1);
        for (auto& [id, s] : samples_)
            Mix_FreeChunk(s.chunk);
        Mix_CloseAudio();
        Mix_Quit();
        g_openBackend = nullptr;
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerBackend::Open() {
    if (tried_) return open_;
    tried_ = true;
    auto silent = [](const std::string& why) {
        Log::Warning("Audio: no sound device ({}); the game runs on silently", why);
        return false;
    };
    if (g_openBackend) return silent("the mixer is already in use");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silent(SDL_GetError());
    subsystem_ = true;
    int decoders = Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(FREQUENCY, AUDIO_S16SYS, 2, CHUNK_SAMPLES) != 0) {
        std::string why = Mix_GetError();
        if (decoders) Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
        return silent(why);
    }
    if (!(decoders & MIX_INIT_OGG)) Log::Warning("Audio: no Ogg Vorbis decoder; .ogg sounds will not load");
    Mix_QuerySpec(&frequency_, &format_, &outChannels_);
    Mix_AllocateChannels(CHANNEL_COUNT);
    channels_.assign(CHANNEL_COUNT, Channel{});
    g_endedQueue = &ended_;
    Mix_ChannelFinished(&SdlMixerBackend::OnChannelFinished);
    g_openBackend = this;
    open_ = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Info("Audio: {} Hz, {} channels, driver '{}'", frequency_, outChannels_, driver ? driver : "?");
    return true;
}

AudioSampleId SdlMixerBackend::LoadSample(const std::filesystem::path& file, const std::string& name,
                                          std::string& error) {
    (void)name;
    Sample s;
    if (open_) {
        s.chunk = Mix_LoadWAV(file.string().c_str());
        if (!s.chunk) {
            error = Mix_GetError();
            return 0;
        }
        int bytesPerFrame = SDL_AUDIO_BITSIZE(format_) / 8 * outChannels_;
        if (bytesPerFrame > 0 && frequency_ > 0)
            s.lengthMs = static_cast<double>(s.chunk->alen) / bytesPerFrame * 1000.0 / frequency_;
    }
    AudioSampleId id = nextSample_++;
    samples_[id] = s;
    return id;
}

void SdlMixerBackend::FreeSample(AudioSampleId sample) {
    auto it = samples_.find(sample);
    if (it == samples_.end()) return;
    if (it->second.chunk) {
        // A chunk must not be freed under a channel that still plays it.
        for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch)
            if (Mix_Playing(ch) && Mix_GetChunk(ch) == it->second.chunk) Mix_HaltChannel(ch);
        Mix_FreeChunk(it->second.chunk);
    }
    samples_.erase(it);
}

double SdlMixerBackend::SampleLengthMs(AudioSampleId sample) const {
    auto it = samples_.find(sample);
    return it == samples_.end() ? 0 : it->second.lengthMs;
}

int SdlMixerBackend::ChannelOf(AudioVoiceId voice) const {
    if (!open_ || voice == 0) return -1;
    int ch = static_cast<int>(voice & ((1u << CHANNEL_BITS) - 1));
    if (ch >= static_cast<int>(channels_.size())) return -1;
    const Channel& c = channels_[ch];
    return c.busy && c.voice == voice ? ch : -1;
}

void SdlMixerBackend::Apply(int ch, float gain, float pan) {
    Channel& c = channels_[ch];
    int volume = static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    if (volume != c.volume) {
        Mix_Volume(ch, volume);
        c.volume = volume;
    }
    pan = std::clamp(pan, -1.0f, 1.0f);
    int left = static_cast<int>(std::lround(255.0f * std::min(1.0f, 1.0f - pan)));
    int right = static_cast<int>(std::lround(255.0f * std::min(1.0f, 1.0f + pan)));
    if (left != c.panLeft || right != c.panRight) {
        Mix_SetPanning(ch, static_cast<Uint8>(left), static_cast<Uint8>(right));
        c.panLeft = left;
        c.panRight = right;
    }
}

AudioVoiceId SdlMixerBackend::Play(AudioSampleId sample, const AudioVoiceSettings& settings) {
    auto it = samples_.find(sample);
    if (it == samples_.end()) return 0;
    if (!open_) {
        AudioVoiceId v = nextSilentVoice_++;
        if (!settings.loop) silentEnded_.push_back(v);
        return v;
    }
    int ch = -1;
    for (int i = 0; i < CHANNEL_COUNT; ++i) {
        int candidate = (nextChannel_ + i) % CHANNEL_COUNT;
        if (!channels_[candidate].busy) {
            ch = candidate;
            break;
        }
    }
    if (ch < 0) {
        if (!warnedFull_) Log::Warning("Audio: all {} voices are busy; a sound is dropped", CHANNEL_COUNT);
        warnedFull_ = true;
        return 0;
    }
    nextChannel_ = (ch + 1) % CHANNEL_COUNT;
    if (++generation_ >= (1u << (32 - CHANNEL_BITS))) generation_ = 1;
    AudioVoiceId voice = (generation_ << CHANNEL_BITS) | static_cast<uint32_t>(ch);
    Channel& c = channels_[ch];
    c.voice = voice;
    c.busy = true;
    Apply(ch, settings.gain, settings.pan);
    if (Mix_PlayChannel(ch, it->second.chunk, settings.loop ? -1 : 0) < 0) {
        Log::Warning("Audio: cannot play a sound: {}", Mix_GetError());
        c.busy = false;
        c.voice = 0;
        return 0;
    }
    if (settings.paused) Mix_Pause(ch);
    return voice;
}

void SdlMixerBackend::SetVoice(AudioVoiceId voice, float gain, float pan) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Apply(ch, gain, pan);
}

void SdlMixerBackend::SetPaused(AudioVoiceId voice, bool paused) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    if (paused)
        Mix_Pause(ch);
    else
        Mix_Resume(ch);
}

void SdlMixerBackend::Stop(AudioVoiceId voice) {
    int ch = ChannelOf(voice);
    // The finish callback runs inside the halt and posts the channel like a natural end.
    if (ch >= 0) Mix_HaltChannel(ch);
}

void SdlMixerBackend::TakeFinished(std::vector<AudioVoiceId>& out) {
    out.insert(out.end(), silentEnded_.begin(), silentEnded_.end());
    silentEnded_.clear();
    scratch_.clear();
    ended_.TakeAll(scratch_);
    for (uint32_t ch : scratch_) {
        if (ch >= channels_.size() || !channels_[ch].busy) continue;
        out.push_back(channels_[ch].voice);
        channels_[ch].busy = false;
        channels_[ch].voice = 0;
    }
}

} // namespace velmo
