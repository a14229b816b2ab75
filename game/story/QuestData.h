#pragma once
#include "engine/core/Asset.h"

#include <string>

namespace velmo {

// One quest: the asset "Quest/" + its key. Its text comes from localisation (category Quest, the key).
class QuestData : public Asset {
public:
    float requirement = 1;
    std::string objectiveText; // the writers' note; not shown

    template <class V> void Fields(V& v) {
        Asset::Fields(v);
        v("requirement", requirement);
        v("objectiveText", objectiveText);
    }
    bool CheckComplete(float progress) const { return progress >= requirement; }
    std::string GetText() const;
};

} // namespace velmo
