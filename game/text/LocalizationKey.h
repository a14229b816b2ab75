#pragma once
#include "engine/core/Asset.h"
#include "game/text/LocalizationCategory.h"

#include <string>

namespace velmo {

// Names one term: its category and its own asset name ("Quest/findTheKey").
class LocalizationKey : public Asset {
public:
    LocalizationCategory category = LocalizationCategory::Global;
    std::string desc;

    virtual std::string GetId() const { return std::string(EnumName(category)) + "/" + Name(); }

    template <class V> void Fields(V& v) {
        Asset::Fields(v);
        v("category", category);
        v("desc", desc);
    }
};

} // namespace velmo
