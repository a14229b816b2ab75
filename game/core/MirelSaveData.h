#pragma once
#include "game/core/SaveHistory.h"

#include <string>

namespace velmo {

// One slot record: "save_data" + index (empty when exported), the game version, and the history.
class MirelSaveData {
public:
    std::string key;
    std::string gameVersion;
    SaveHistory saveHistory;

    MirelSaveData() = default;
    MirelSaveData(std::string k, std::string version) : key(std::move(k)), gameVersion(std::move(version)) {}
    const std::string& Key() const { return key; }

    template <class V> void Fields(V& v) {
        v("key", key);
        v("gameVersion", gameVersion);
        v("saveHistory", saveHistory);
    }
};

} // namespace velmo
