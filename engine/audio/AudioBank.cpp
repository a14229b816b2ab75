#include "engine/audio/AudioBank.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/ContentError.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Resources.h"

#include <cmath>
#include <set>

namespace velmo {

namespace {
bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

bool ValidBusPath(const std::string& s) {
    if (s == "bus:/") return true;
    if (!StartsWith(s, "bus:/") || s.back() == '/') return false;
    return s.find("//") == std::string::npos;
}
} // namespace

void AudioBank::OnLoaded(LoadContext& ctx) {
    const std::string file = "file '" + ctx.file + "'";
    for (auto& b : buses)
        if (!ValidBusPath(b)) throw ContentError(file + ": bus '" + b + "' must be a path \"bus:/Name\"");

    std::set<AudioGuid> ids;
    std::set<std::string> paths;
    for (size_t i = 0; i < events.size(); ++i) {
        AudioEventDef& e = events[i];
        const std::string where =
            file + ": event " + (e.path.empty() ? "#" + std::to_string(i) : "'" + e.path + "'");
        auto fail = [&](const std::string& what) { throw ContentError(where + ": " + what); };
        if (!StartsWith(e.path, "event:/") || e.path.size() <= 7) fail("field 'path' must be \"event:/...\"");
        if (!paths.insert(e.path).second) fail("the path is used by two events");
        auto guid = AudioGuid::Parse(e.id);
        if (!guid || guid->IsNull())
            fail("field 'id' must be 32 hex digits (dashes and braces allowed), not zero");
        if (!ids.insert(*guid).second) fail("the id is used by two events");
        e.guid = *guid;
        if (e.sounds.empty()) fail("field 'sounds' must name at least one sound");
        if (!ValidBusPath(e.bus)) fail("field 'bus' must be a path \"bus:/Name\"");
        if (!(e.volume >= 0)) fail("field 'volume' must not be negative");
        if (!(e.fadeOut >= 0)) fail("field 'fadeOut' must not be negative");
        if (!(e.minDistance >= 0) || !(e.maxDistance > e.minDistance))
            fail("fields 'minDistance' and 'maxDistance' need 0 <= min < max");
        std::set<std::string> names;
        for (auto& p : e.parameters) {
            const std::string pw = "parameter '" + p.name + "': ";
            if (p.name.empty()) fail("a parameter needs a name");
            if (!names.insert(p.name).second) fail(pw + "declared twice");
            if (!(p.min <= p.max)) fail(pw + "'min' is above 'max'");
            if (p.defaultValue < p.min || p.defaultValue > p.max) fail(pw + "'default' is outside min..max");
            for (size_t k = 1; k < p.curve.size(); ++k)
                if (!(p.curve[k].x >= p.curve[k - 1].x)) fail(pw + "'curve' points must be sorted by value");
            for (auto& pt : p.curve)
                if (!(pt.y >= 0)) fail(pw + "'curve' gains must not be negative");
        }
        e.clips.clear();
        for (auto& s : e.sounds) {
            if (!ctx.resources) fail("resources are not available here");
            std::string error;
            auto asset = ctx.resources->LoadAsset(s, &error);
            auto clip = std::dynamic_pointer_cast<AudioClip>(asset);
            if (!asset) fail("sound '" + s + "': " + (error.empty() ? "not found" : error));
            if (!clip) fail("sound '" + s + "' is not a sound file (.wav or .ogg)");
            e.clips.push_back(std::move(clip));
        }
    }

    stringIds.clear();
    for (auto& [path, id] : strings) {
        if (!StartsWith(path, "event:/"))
            throw ContentError(file + ": strings: '" + path + "' must be an event path \"event:/...\"");
        auto guid = AudioGuid::Parse(id);
        if (!guid || guid->IsNull())
            throw ContentError(file + ": strings: '" + path + "' has a bad id '" + id + "'");
        stringIds.emplace_back(path, *guid);
    }
}

} // namespace velmo
