#pragma once
#include "game/core/services/AudioService.h"

namespace velmo {

// Sound without an audio manager: one-shots and footsteps straight through the engine's audio system,
// once the banks are in; music and ambience need the manager and are skipped.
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

    // Starts, places and releases one instance of a footstep event.
    static void PlayFootstepEvent(const std::string& event, const FootstepSound& step);
};

} // namespace velmo
