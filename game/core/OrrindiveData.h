#pragma once
#include "game/core/OrrindiveBeforeData.h"

#include <optional>
#include <string>
#include <vector>

namespace velmo {

// Return records of dives, one per scene at most.
class OrrindiveData {
public:
    bool justEnterOrrindive = false;
    bool justExitFromOrrindive = false;

    // Replaces the record of the same scene: the old one is removed, the new one goes last.
    void AddOrrindiveBeforeData(const OrrindiveBeforeData& data);
    // The first record of the scene, removed from the list when asked.
    std::optional<OrrindiveBeforeData> GetOrrindiveBeforeData(const std::string& scene, bool remove);
    const std::vector<OrrindiveBeforeData>& Records() const { return orrindiveBeforeDatas_; }

    template <class V> void Fields(V& v) {
        v("orrindiveBeforeDatas", orrindiveBeforeDatas_);
        v("justEnterOrrindive", justEnterOrrindive);
        v("justExitFromOrrindive", justExitFromOrrindive);
    }

private:
    std::vector<OrrindiveBeforeData> orrindiveBeforeDatas_;
};

} // namespace velmo
