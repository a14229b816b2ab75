#include "engine/audio/AudioEventRef.h"

#include "engine/audio/AudioSystem.h"

namespace velmo {

AudioGuid AudioEventRef::Guid() const {
    if (!id.empty()) {
        auto g = AudioGuid::Parse(id);
        return g ? *g : AudioGuid{};
    }
    if (path.empty()) return {};
    AudioSystem* a = AudioSystem::Current();
    return a ? a->LookupId(path) : AudioGuid{};
}

bool operator==(const AudioEventRef& a, const AudioEventRef& b) {
    AudioGuid ga = a.Guid(), gb = b.Guid();
    if (!ga.IsNull() && !gb.IsNull()) return ga == gb;
    if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
    return a.id == b.id && a.path == b.path;
}

} // namespace velmo
