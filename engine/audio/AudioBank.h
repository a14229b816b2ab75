#pragma once
#include "engine/audio/AudioEventDef.h"
#include "engine/core/Asset.h"

#include <map>
#include <string>
#include <vector>

namespace velmo {

// A sound bank: a JSON asset at content/Resources/Audio/Banks/<name>.json, loaded by name through
// AudioSystem::LoadBank. Sounds are WAV or OGG files anywhere under content/Resources, named by resource
// path without extension (the demo keeps them in Audio/<Bank>/).
//
//   {"type": "AudioBank",
//    "buses": ["bus:/SFX", "bus:/MUSIC"],
//    "events": [{"id": "5d0c...-...", "path": "event:/Music/Theme", "sounds": ["Audio/Demo/Theme"],
//                "loop": true, "bus": "bus:/MUSIC", "volume": 0.8, "fadeOut": 1.5,
//                "spatial": false, "minDistance": 1, "maxDistance": 20,
//                "parameters": [{"name": "Volume", "default": 1, "drives": "gain"}]}],
//    "strings": {"event:/Music/Theme": "5d0c...-..."}}
//
// Events are found by id in any loaded bank; by path only through the "strings" of a loaded bank (the
// strings bank), as ids are what scenes keep and paths are names for people. Buses are declared by a
// bank's "buses" and by its events' "bus"; "bus:/" is the master bus, and "bus:/A/B" sits under "bus:/A".
class AudioBank : public Asset {
public:
    std::vector<std::string> buses;
    std::vector<AudioEventDef> events;
    std::map<std::string, std::string> strings; // event path -> id

    template <class V> void Fields(V& v) {
        Asset::Fields(v);
        v("buses", buses);
        v("events", events);
        v("strings", strings);
    }

    // Checks every event, parameter and string, and finds the sound files.
    void OnLoaded(LoadContext& ctx) override;

    // Parsed from `strings`.
    std::vector<std::pair<std::string, AudioGuid>> stringIds;
};

} // namespace velmo
