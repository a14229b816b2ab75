#pragma once
#include "engine/core/Asset.h"
#include "game/story/CollectibleItem.h"

#include <memory>
#include <vector>

namespace velmo {

// The collectibles in display order: the single asset "CollectibleLibrary".
class CollectibleLibrary : public Asset {
public:
    static constexpr const char* RESOURCE_PATH = "CollectibleLibrary";

    std::vector<std::shared_ptr<CollectibleItem>> items;

    template <class V> void Fields(V& v) {
        Asset::Fields(v);
        v("items", items);
    }
};

} // namespace velmo
