#pragma once
#include "engine/audio/AudioEventInstance.h"
#include "game/core/services/AudioService.h"

namespace velmo {

// Sound without an audio manager: one-shots, footsteps and voice-overs straight through the engine's audio
// system, once the banks are in; a say line's tag sounds play once, unkept (pausing and stopping them, and
// looping, need the manager); music and ambience need the manager and are skipped.
class EngineAudio : public AudioService {
public:
    static constexpr const char* FOOTSTEP_EVENT = "event:/SFX/Footstep";

    void PlayOneShot(const std::string& path) override;
    void PlayFootstep(const FootstepSound& step) override;
    void PlayBGM(const AudioEventRef&, float) override {}
    void StopBGM() override {}
    void ChangeBGMParameter(const std::string&, float) override {}
    void PlayAmbience(const AudioEventRef&, float) override {}
    void StopAmbience() override {}
    void PlayTextSound(const std::string& path, bool) override { PlayOneShot(path); }
    void PauseTextSound(const std::string&) override {}
    void StopTextSound(const std::string&) override {}
    void PlayVoiceOver(const std::string& path) override;
    void StopVoiceOver() override;
    bool VoiceOverPlaying() const override { return voiceOver_.IsPlaying(); }

    // Starts, places and releases one instance of a footstep event.
    static void PlayFootstepEvent(const std::string& event, const FootstepSound& step);

private:
    AudioEventInstance voiceOver_;
};

} // namespace velmo
