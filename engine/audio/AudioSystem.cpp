#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioBank.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace velmo {

namespace {
AudioSystem* g_current = nullptr;
std::atomic<uint64_t> g_serial{0};

// NaN counts as silence.
float Clamp01(float v) {
    return v > 0 ? (v < 1 ? v : 1) : 0;
}
} // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<SdlMixerBackend>()), serial_(++g_serial) {
    g_current = this;
    busVolumes_[MASTER_BUS] = 1;
    if (Engine* e = Engine::TryGet()) {
        e->GetResources().RegisterLoader(".wav", &AudioClip::LoadFile);
        e->GetResources().RegisterLoader(".ogg", &AudioClip::LoadFile);
    }
}

AudioSystem::~AudioSystem() {
    StopEverything();
    if (g_current == this) g_current = nullptr;
}

AudioSystem* AudioSystem::Current() {
    return g_current;
}

AudioBackend& AudioSystem::Backend() {
    if (!opened_) {
        opened_ = true;
        backend_->Open();
    }
    return *backend_;
}

bool AudioSystem::HasDevice() {
    return Backend().HasDevice();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    StopEverything();
    backend_ = std::move(backend);
    opened_ = false;
}

void AudioSystem::StopEverything() {
    for (auto& [id, v] : voices_) {
        if (v.instance) EndInstance(*v.instance);
        if (AudioSource* s = v.source.Get()) s->voice_ = 0;
        if (opened_) backend_->Stop(id);
    }
    voices_.clear();
    sounding_.clear();
    for (auto& clip : loadedClips_) {
        if (opened_ && clip->systemSerial_ == serial_) backend_->FreeSample(clip->sample_);
        clip->sample_ = 0;
        clip->systemSerial_ = 0;
    }
    loadedClips_.clear();
}

// ---- banks ----

void AudioSystem::LoadBank(const std::string& name, bool loadSampleData) {
    auto [it, added] = banks_.try_emplace(name);
    BankEntry& entry = it->second;
    if (!added) {
        if (loadSampleData && !entry.sampleData) {
            entry.sampleData = true;
            if (entry.state == AudioBankState::Loaded) QueueSampleData(*entry.bank);
        }
        return;
    }
    entry.state = AudioBankState::Loading;
    entry.sampleData = loadSampleData;
    bankQueue_.push_back(name);
}

AudioBankState AudioSystem::BankState(const std::string& name) const {
    auto it = banks_.find(name);
    return it == banks_.end() ? AudioBankState::NotLoaded : it->second.state;
}

bool AudioSystem::AllBanksLoaded() const {
    return bankQueue_.empty();
}

bool AudioSystem::AnySampleDataLoading() const {
    return !sampleQueue_.empty();
}

void AudioSystem::ReadNextBank() {
    if (bankQueue_.empty()) return;
    std::string name = bankQueue_.front();
    bankQueue_.pop_front();
    BankEntry& entry = banks_[name];
    Engine* engine = Engine::TryGet();
    std::string error;
    auto asset = engine ? engine->GetResources().LoadAsset(BANK_FOLDER + name, &error) : nullptr;
    auto bank = std::dynamic_pointer_cast<AudioBank>(asset);
    if (!bank) {
        if (asset) error = "'" + std::string(BANK_FOLDER) + name + "' is not an AudioBank";
        if (error.empty()) error = "no file '" + std::string(BANK_FOLDER) + name + ".json'";
        Log::Error("Audio: cannot load bank '{}': {}", name, error);
        entry.state = AudioBankState::Failed;
        return;
    }
    entry.bank = bank;
    entry.state = AudioBankState::Loaded;
    for (auto& b : bank->buses)
        busVolumes_.try_emplace(b, 1.0f);
    for (auto& def : bank->events) {
        def.bankName = name;
        busVolumes_.try_emplace(def.bus, 1.0f);
        // The bank asset lives as long as any description of its events.
        std::shared_ptr<const AudioEventDef> shared(bank, &def);
        auto [e, fresh] = events_.try_emplace(def.guid, shared);
        if (!fresh && e->second->bankName != name)
            Log::Warning("Audio: event id {} of bank '{}' is already loaded from bank '{}'",
                         def.guid.ToString(), name, e->second->bankName);
        eventBankByPath_.try_emplace(def.path, name);
    }
    for (auto& [path, id] : bank->stringIds) {
        pathToId_[path] = id;
        idToPath_[id] = path;
    }
    if (entry.sampleData) QueueSampleData(*bank);
}

void AudioSystem::QueueSampleData(const AudioBank& bank) {
    for (auto& def : bank.events)
        for (auto& clip : def.clips) {
            if (clip->sample_ && clip->systemSerial_ == serial_) continue;
            if (std::find(sampleQueue_.begin(), sampleQueue_.end(), clip) != sampleQueue_.end()) continue;
            sampleQueue_.push_back(clip);
        }
}

bool AudioSystem::EnsureClipLoaded(const std::shared_ptr<AudioClip>& clip) {
    if (clip->sample_ && clip->systemSerial_ == serial_) return true;
    if (clip->failed_) return false;
    std::string error;
    AudioSampleId id = Backend().LoadSample(clip->File(), clip->Path(), error);
    if (!id) {
        clip->failed_ = true;
        Log::Error("Audio: cannot decode sound '{}': {}", clip->Path(), error);
        return false;
    }
    clip->sample_ = id;
    clip->systemSerial_ = serial_;
    clip->lengthMs_ = backend_->SampleLengthMs(id);
    loadedClips_.push_back(clip);
    return true;
}

// ---- events ----

void AudioSystem::WarnOnce(const std::string& key, const std::string& message) {
    if (warned_.insert(key).second) Log::Warning("{}", message);
}

AudioGuid AudioSystem::LookupId(const std::string& path) const {
    auto it = pathToId_.find(path);
    return it == pathToId_.end() ? AudioGuid{} : it->second;
}

std::string AudioSystem::LookupPath(const AudioGuid& id) const {
    auto it = idToPath_.find(id);
    return it == idToPath_.end() ? std::string() : it->second;
}

AudioEventDescription AudioSystem::GetEvent(const std::string& path) {
    if (path.rfind("event:/", 0) != 0) {
        WarnOnce("path:" + path, "Audio: '" + path + "' is not an event path (\"event:/...\")");
        return {};
    }
    auto id = pathToId_.find(path);
    if (id != pathToId_.end()) {
        auto e = events_.find(id->second);
        if (e != events_.end()) return AudioEventDescription(e->second);
    }
    auto hint = eventBankByPath_.find(path);
    if (hint != eventBankByPath_.end())
        WarnOnce("event:" + path, "Audio: unknown event '" + path + "': bank '" + hint->second +
                                      "' has it but no loaded strings bank names it");
    else
        WarnOnce("event:" + path, "Audio: unknown event '" + path + "'");
    return {};
}

AudioEventDescription AudioSystem::GetEvent(const AudioGuid& id) {
    auto e = events_.find(id);
    if (e != events_.end()) return AudioEventDescription(e->second);
    WarnOnce("id:" + id.ToString(), "Audio: unknown event id " + id.ToString());
    return {};
}

AudioEventDescription AudioSystem::GetEvent(const AudioEventRef& ref) {
    if (!ref.id.empty()) {
        auto guid = AudioGuid::Parse(ref.id);
        if (!guid) {
            WarnOnce("badid:" + ref.id, "Audio: bad event id '" + ref.id + "'");
            return {};
        }
        return GetEvent(*guid);
    }
    if (ref.path.empty()) return {};
    return GetEvent(ref.path);
}

AudioEventInstance AudioSystem::Create(const AudioEventDescription& description) {
    if (!description.IsValid()) return {};
    auto s = std::make_shared<AudioInstanceState>();
    s->systemSerial = serial_;
    s->def = description.Def();
    s->minDistance = s->def->minDistance;
    s->maxDistance = s->def->maxDistance;
    for (auto& p : s->def->parameters)
        s->parameters.emplace_back(p.name, p.defaultValue);
    return AudioEventInstance(std::move(s));
}

void AudioSystem::Start(const std::shared_ptr<AudioInstanceState>& keep) {
    AudioInstanceState& s = *keep;
    if (s.dead || !s.def || s.systemSerial != serial_) return;
    const AudioEventDef& def = *s.def;
    if (s.voice) {
        backend_->Stop(s.voice);
        voices_.erase(s.voice);
        s.voice = 0;
    }
    size_t variant = 0;
    const AudioParameterDef* chooser = nullptr;
    for (auto& p : def.parameters)
        if (p.drives == AudioParameterTarget::Variant) chooser = &p;
    if (chooser) {
        float value = chooser->defaultValue;
        for (auto& [n, v] : s.parameters)
            if (n == chooser->name) value = v;
        long index = std::lround(value) - chooser->variantBase;
        variant = static_cast<size_t>(std::clamp<long>(index, 0, static_cast<long>(def.clips.size()) - 1));
    } else if (def.clips.size() > 1) {
        variant = static_cast<size_t>(Random::Range(0, static_cast<int>(def.clips.size())));
    }
    const std::shared_ptr<AudioClip>& clip = def.clips[variant];
    s.state = AudioPlaybackState::Stopped;
    s.fade = 1;
    s.timelineMs = 0;
    if (!EnsureClipLoaded(clip)) return;
    s.lengthMs = clip->LengthMs();
    AudioVoiceSettings settings;
    settings.loop = def.loop;
    settings.paused = s.paused;
    ComputeMix(s, settings.gain, settings.pan);
    AudioVoiceId voice = Backend().Play(clip->sample_, settings);
    if (!voice) return;
    s.voice = voice;
    s.state = AudioPlaybackState::Playing;
    // The handle that started it may be dropped at once: a one-shot still plays to its end.
    if (std::find(sounding_.begin(), sounding_.end(), keep) == sounding_.end()) sounding_.push_back(keep);
    voices_[voice] = Voice{keep, {}, settings.gain, settings.pan};
}

void AudioSystem::EndInstance(AudioInstanceState& s) {
    s.voice = 0;
    s.state = AudioPlaybackState::Stopped;
    s.timelineMs = 0;
    s.fade = 1;
    if (s.released) s.dead = true;
}

void AudioSystem::Stop(AudioInstanceState& s, AudioStopMode mode) {
    if (s.dead || s.state == AudioPlaybackState::Stopped) return;
    bool fade = mode == AudioStopMode::AllowFadeOut && s.def && s.def->fadeOut > 0 && !s.paused;
    if (fade) {
        s.state = AudioPlaybackState::Stopping;
        return;
    }
    AudioVoiceId v = s.voice;
    voices_.erase(v);
    EndInstance(s);
    if (v) backend_->Stop(v);
}

void AudioSystem::SetPaused(AudioInstanceState& s, bool paused) {
    if (s.dead || s.paused == paused) return;
    s.paused = paused;
    if (s.voice) backend_->SetPaused(s.voice, paused);
}

void AudioSystem::Release(AudioInstanceState& s) {
    s.released = true;
    if (s.state == AudioPlaybackState::Stopped) s.dead = true;
}

// ---- mixing ----

float AudioSystem::BusGain(const std::string& bus) const {
    float gain = BusVolume(MASTER_BUS);
    for (size_t slash = bus.find('/', 5);; slash = bus.find('/', slash + 1)) {
        std::string prefix = slash == std::string::npos ? bus : bus.substr(0, slash);
        if (prefix != MASTER_BUS) {
            auto it = busVolumes_.find(prefix);
            if (it != busVolumes_.end()) gain *= it->second;
        }
        if (slash == std::string::npos) break;
    }
    return gain;
}

void AudioSystem::ComputeMix(const AudioInstanceState& s, float& gain, float& pan) const {
    gain = 0;
    pan = 0;
    if (!s.def) return;
    const AudioEventDef& def = *s.def;
    gain = def.volume * s.volume * s.fade * BusGain(def.bus);
    for (auto& p : def.parameters) {
        if (p.drives != AudioParameterTarget::Gain) continue;
        float value = p.defaultValue;
        for (auto& [n, v] : s.parameters)
            if (n == p.name) value = v;
        gain *= p.GainAt(value);
    }
    if (def.spatial) {
        float dx = s.position.x - listener_.x;
        float dy = s.position.y - listener_.y;
        float d = std::sqrt(dx * dx + dy * dy);
        float range = s.maxDistance - s.minDistance;
        float attenuation =
            d <= s.minDistance ? 1 : (range > 0 ? Clamp01(1 - (d - s.minDistance) / range) : 0);
        gain *= attenuation;
        pan = s.maxDistance > 0 ? std::clamp(dx / s.maxDistance, -1.0f, 1.0f) : 0;
    }
    gain = Clamp01(gain);
}

// ---- buses ----

AudioBus AudioSystem::GetBus(const std::string& path) {
    if (!busVolumes_.count(path)) {
        WarnOnce("bus:" + path, "Audio: unknown bus '" + path + "'");
        return {};
    }
    return AudioBus(path, serial_);
}

float AudioSystem::BusVolume(const std::string& path) const {
    auto it = busVolumes_.find(path);
    return it == busVolumes_.end() ? 0 : it->second;
}

void AudioSystem::SetBusVolume(const std::string& path, float volume) {
    auto it = busVolumes_.find(path);
    if (it != busVolumes_.end()) it->second = std::isfinite(volume) && volume > 0 ? volume : 0;
}

void AudioSystem::SetListenerVolume(float volume) {
    listenerVolume_ = std::isfinite(volume) ? Clamp01(volume) : 0;
}

// ---- engine audio sources ----

AudioVoiceId AudioSystem::PlaySource(AudioSource& source, const std::shared_ptr<AudioClip>& clip, bool loop,
                                     float volume) {
    if (!EnsureClipLoaded(clip)) return 0;
    AudioVoiceSettings settings;
    settings.loop = loop;
    settings.gain = Clamp01(volume * listenerVolume_);
    AudioVoiceId voice = Backend().Play(clip->sample_, settings);
    if (voice) voices_[voice] = Voice{nullptr, Ref<AudioSource>(&source), settings.gain, 0};
    return voice;
}

void AudioSystem::StopVoice(AudioVoiceId voice) {
    if (voices_.erase(voice)) backend_->Stop(voice);
}

// ---- the frame ----

void AudioSystem::FinishVoice(AudioVoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return; // stopped by us already
    Voice v = std::move(it->second);
    voices_.erase(it);
    if (v.instance) EndInstance(*v.instance);
    if (AudioSource* s = v.source.Get(); s && s->voice_ == id) s->voice_ = 0;
}

void AudioSystem::EndFrame() {
    AudioBackend& backend = Backend();
    finishedScratch_.clear();
    backend.TakeFinished(finishedScratch_);
    for (AudioVoiceId id : finishedScratch_)
        FinishVoice(id);

    ReadNextBank();
    for (int i = 0; i < sampleFilesPerFrame_ && !sampleQueue_.empty(); ++i) {
        auto clip = sampleQueue_.front();
        sampleQueue_.pop_front();
        EnsureClipLoaded(clip);
    }

    const double dtMs = static_cast<double>(Time::unscaledDeltaTime) * 1000.0;
    for (auto& s : sounding_) {
        if (GameObject* go = s->attached.Get()) s->position = go->transform.Position();
        if (s->state == AudioPlaybackState::Stopped || s->paused) continue;
        s->timelineMs += dtMs;
        if (s->state == AudioPlaybackState::Stopping) {
            s->fade -= static_cast<float>(dtMs / 1000.0 / s->def->fadeOut);
            // Float steps of dt / fadeOut may leave a crumb above zero on the last frame.
            if (s->fade <= 1e-4f) Stop(*s, AudioStopMode::Immediate);
        }
    }
    sounding_.erase(std::remove_if(sounding_.begin(), sounding_.end(),
                                   [](auto& s) { return s->state == AudioPlaybackState::Stopped; }),
                    sounding_.end());

    for (auto& [id, v] : voices_) {
        float gain = 0, pan = 0;
        if (v.instance) {
            ComputeMix(*v.instance, gain, pan);
        } else if (AudioSource* s = v.source.Get()) {
            gain = Clamp01(s->volume * listenerVolume_);
        }
        if (std::fabs(gain - v.gain) > 1e-4f || std::fabs(pan - v.pan) > 1e-4f) {
            v.gain = gain;
            v.pan = pan;
            backend.SetVoice(id, gain, pan);
        }
    }
}

} // namespace velmo
