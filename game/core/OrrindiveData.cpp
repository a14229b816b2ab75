#include "game/core/OrrindiveData.h"

#include <algorithm>

namespace velmo {

void OrrindiveData::AddOrrindiveBeforeData(const OrrindiveBeforeData& data) {
    auto it = std::find_if(orrindiveBeforeDatas_.begin(), orrindiveBeforeDatas_.end(),
                           [&](const OrrindiveBeforeData& d) { return d.scene == data.scene; });
    if (it != orrindiveBeforeDatas_.end()) orrindiveBeforeDatas_.erase(it);
    orrindiveBeforeDatas_.push_back(data);
}

std::optional<OrrindiveBeforeData> OrrindiveData::GetOrrindiveBeforeData(const std::string& scene,
                                                                         bool remove) {
    auto it = std::find_if(orrindiveBeforeDatas_.begin(), orrindiveBeforeDatas_.end(),
                           [&](const OrrindiveBeforeData& d) { return d.scene == scene; });
    if (it == orrindiveBeforeDatas_.end()) return std::nullopt;
    OrrindiveBeforeData found = *it;
    if (remove) orrindiveBeforeDatas_.erase(it);
    return found;
}

} // namespace velmo
