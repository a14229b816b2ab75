#pragma once
#include "engine/audio/AudioGuid.h"

#include <string>

namespace velmo {

// How content and code name an event: by id, by path, or both (the id wins). Content writes
// {"path": "event:/Music/Theme"} or {"id": "5d0c..."}; empty means none.
struct AudioEventRef {
    std::string id;
    std::string path;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("path", path);
    }

    static AudioEventRef FromPath(std::string path) { return {{}, std::move(path)}; }
    static AudioEventRef FromId(const AudioGuid& guid) { return {guid.ToString(), {}}; }

    bool IsNull() const { return id.empty() && path.empty(); }
    // The event's id: parsed, or looked up by path in the loaded strings; null when neither resolves.
    AudioGuid Guid() const;
    // For logs: the path, else the id.
    std::string ToString() const { return path.empty() ? id : path; }

    // Same event: equal ids when both resolve, else equal texts.
    friend bool operator==(const AudioEventRef& a, const AudioEventRef& b);
};

} // namespace velmo
