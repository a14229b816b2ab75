#pragma once
#include "engine/core/Asset.h"

#include <string>

namespace velmo {

// One achievement: the asset "Achievement/" + its key, with its id on each platform's services (only the
// mobile one is reported).
class AchievementData : public Asset {
public:
    std::string steamId;
    std::string xboxId;
    std::string mobileId;

    template <class V> void Fields(V& v) {
        Asset::Fields(v);
        v("steamId", steamId);
        v("xboxId", xboxId);
        v("mobileId", mobileId);
    }
};

} // namespace velmo
