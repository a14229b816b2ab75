#pragma once
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioEventDef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmo {

enum class AudioPlaybackState { Stopped, Playing, Stopping };

// The state behind an AudioEventInstance handle; owned by the handles and, while it sounds, by the audio
// system. Only AudioSystem changes it.
struct AudioInstanceState {
    uint64_t systemSerial = 0;
    std::shared_ptr<const AudioEventDef> def;
    AudioPlaybackState state = AudioPlaybackState::Stopped;
    bool paused = false;
    bool released = false;
    bool dead = false; // released and stopped: every call is a no-op
    float volume = 1;
    std::vector<std::pair<std::string, float>> parameters;
    Vec3 position;
    Ref<GameObject> attached; // position follows it each frame while it exists
    float minDistance = 1;
    float maxDistance = 20;
    float fade = 1; // 1 while playing, down to 0 while stopping
    double timelineMs = 0;
    double lengthMs = 0;
    AudioVoiceId voice = 0;
};

} // namespace velmo
