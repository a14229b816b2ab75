#pragma once
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioBus.h"
#include "engine/audio/AudioEventDescription.h"
#include "engine/audio/AudioEventInstance.h"
#include "engine/audio/AudioEventRef.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace velmo {

class AudioBank;
class AudioClip;
class AudioSource;

enum class AudioBankState { NotLoaded, Loading, Loaded, Failed };

// The engine's audio: banks of events, event instances, buses, the listener and the engine's own audio
// sources, played through an AudioBackend (SDL_mixer unless a test gives another). Everything runs on the
// main thread; once a frame (EndFrame, unscaled time) it takes finished voices from the backend, loads the
// next bank and a few sample files, runs fades and timelines and pushes changed gains to the voices.
class AudioSystem : public EngineModule {
public:
    static constexpr const char* MASTER_BUS = "bus:/";
    static constexpr const char* BANK_FOLDER = "Audio/Banks/";

    // Null backend: SDL_mixer, opened at the first need.
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr);
    ~AudioSystem() override;
    const char* Name() const override { return "Audio"; }
    void EndFrame() override;

    // The system of the running engine, or null.
    static AudioSystem* Current();
    uint64_t Serial() const { return serial_; }

    // Replaces the backend (tests). Everything playing stops and sample data is loaded again on demand.
    template <class B> B* UseBackend(std::unique_ptr<B> backend) {
        B* raw = backend.get();
        SetBackend(std::move(backend));
        return raw;
    }
    AudioBackend& Backend();
    bool HasDevice();

    // Banks. Loading is spread over frames: one bank file a frame, then its sample data a few files a
    // frame. Requesting a bank again does nothing (except asking for sample data it was loaded without).
    void LoadBank(const std::string& name, bool loadSampleData = true);
    AudioBankState BankState(const std::string& name) const;
    // No requested bank is still waiting to be read (failed banks count as done; they are logged).
    bool AllBanksLoaded() const;
    bool AnySampleDataLoading() const;
    void SetSampleFilesPerFrame(int count) { sampleFilesPerFrame_ = count < 1 ? 1 : count; }

    // Events. An unknown event is logged once and gives an empty description (and an inert instance).
    AudioEventDescription GetEvent(const std::string& path);
    AudioEventDescription GetEvent(const AudioGuid& id);
    AudioEventDescription GetEvent(const AudioEventRef& ref);
    AudioEventInstance CreateInstance(const std::string& path) { return Create(GetEvent(path)); }
    AudioEventInstance CreateInstance(const AudioGuid& id) { return Create(GetEvent(id)); }
    AudioEventInstance CreateInstance(const AudioEventRef& ref) { return Create(GetEvent(ref)); }
    AudioEventInstance Create(const AudioEventDescription& description);
    // Through the loaded strings; null / empty when unknown.
    AudioGuid LookupId(const std::string& path) const;
    std::string LookupPath(const AudioGuid& id) const;

    // Buses; an unknown path is logged once and gives an inert bus.
    AudioBus GetBus(const std::string& path);
    bool HasBus(const std::string& path) const { return busVolumes_.count(path) > 0; }
    float BusVolume(const std::string& path) const;
    void SetBusVolume(const std::string& path, float volume);

    // The listener: where spatial events are heard from, and the volume of the engine's audio sources.
    void SetListenerPosition(Vec3 position) { listener_ = position; }
    Vec3 ListenerPosition() const { return listener_; }
    void SetListenerVolume(float volume);
    float ListenerVolume() const { return listenerVolume_; }

    // For the instance handles.
    void Start(const std::shared_ptr<AudioInstanceState>& s);
    void Stop(AudioInstanceState& s, AudioStopMode mode);
    void SetPaused(AudioInstanceState& s, bool paused);
    void Release(AudioInstanceState& s);

    // For AudioSource: a voice of the clip (loading its sample data now if needed); 0 when none is free.
    AudioVoiceId PlaySource(AudioSource& source, const std::shared_ptr<AudioClip>& clip, bool loop,
                            float volume);
    void StopVoice(AudioVoiceId voice);

    // Gain and pan an instance would sound with now (volumes, parameters, buses, fade, distance).
    void ComputeMix(const AudioInstanceState& s, float& gain, float& pan) const;

private:
    struct BankEntry {
        AudioBankState state = AudioBankState::NotLoaded;
        bool sampleData = false;
        std::shared_ptr<AudioBank> bank;
    };
    struct Voice {
        std::shared_ptr<AudioInstanceState> instance;
        Ref<AudioSource> source;
        float gain = -1;
        float pan = 0;
    };

    void SetBackend(std::unique_ptr<AudioBackend> backend);
    void StopEverything();
    bool EnsureClipLoaded(const std::shared_ptr<AudioClip>& clip);
    void ReadNextBank();
    void QueueSampleData(const AudioBank& bank);
    void FinishVoice(AudioVoiceId voice);
    void EndInstance(AudioInstanceState& s);
    void WarnOnce(const std::string& key, const std::string& message);
    float BusGain(const std::string& bus) const;

    std::unique_ptr<AudioBackend> backend_;
    bool opened_ = false;
    uint64_t serial_;
    int sampleFilesPerFrame_ = 4;

    std::map<std::string, BankEntry> banks_;
    std::deque<std::string> bankQueue_;
    std::deque<std::shared_ptr<AudioClip>> sampleQueue_;
    std::vector<std::shared_ptr<AudioClip>> loadedClips_;

    std::map<AudioGuid, std::shared_ptr<const AudioEventDef>> events_;
    std::map<std::string, AudioGuid> pathToId_;
    std::map<AudioGuid, std::string> idToPath_;
    std::map<std::string, std::string> eventBankByPath_; // for the hint when strings are missing
    std::map<std::string, float> busVolumes_;

    std::unordered_map<AudioVoiceId, Voice> voices_;
    std::vector<std::shared_ptr<AudioInstanceState>> sounding_;
    Vec3 listener_;
    float listenerVolume_ = 1;
    std::set<std::string> warned_;
    std::vector<AudioVoiceId> finishedScratch_;
};

} // namespace velmo
