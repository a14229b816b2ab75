#pragma once
#include "engine/audio/AudioGuid.h"
#include "engine/audio/AudioParameterDef.h"

#include <memory>
#include <string>
#include <vector>

namespace velmo {

class AudioClip;

// One event of a bank: what plays when an instance of it starts.
struct AudioEventDef {
    std::string id;                  // AudioGuid text
    std::string path;                // "event:/..."
    std::vector<std::string> sounds; // resource paths of the variants
    bool loop = false;
    std::string bus = "bus:/";
    float volume = 1;
    float fadeOut = 0; // seconds of fade when stopped with fade-out allowed
    bool spatial = false;
    float minDistance = 1;  // full volume up to here
    float maxDistance = 20; // silent from here
    std::vector<AudioParameterDef> parameters;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("path", path);
        v("sounds", sounds);
        v("loop", loop);
        v("bus", bus);
        v("volume", volume);
        v("fadeOut", fadeOut);
        v("spatial", spatial);
        v("minDistance", minDistance);
        v("maxDistance", maxDistance);
        v("parameters", parameters);
    }

    // Filled when the bank is loaded.
    AudioGuid guid;
    std::vector<std::shared_ptr<AudioClip>> clips;
    std::string bankName;

    const AudioParameterDef* FindParameter(const std::string& name) const {
        for (auto& p : parameters)
            if (p.name == name) return &p;
        return nullptr;
    }
};

} // namespace velmo
