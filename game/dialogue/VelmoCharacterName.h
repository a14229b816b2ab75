#pragma once
#include "engine/core/Asset.h"

#include <string>

namespace velmo {

// A speaker identity; its asset name is the speaker's name. Only the six main characters show a name.
class VelmoCharacterName : public Asset {
public:
    template <class V> void Fields(V& v) { Asset::Fields(v); }

    std::string GetName() const { return GetName(Name()); }
    // The localised name of a main character; "" for anyone else.
    static std::string GetName(const std::string& name);
};

} // namespace velmo
