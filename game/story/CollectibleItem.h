#pragma once
#include "engine/core/Asset.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace velmo {

// One collectible of the catalogue, keyed by its asset name; its name is the term "Collectible/" + key.
class CollectibleItem : public Asset {
public:
    std::shared_ptr<Sprite> icon;
    std::shared_ptr<Sprite> bigImage;
    std::string desc; // the writers' note; not shown

    template <class V> void Fields(V& v) {
        Asset::Fields(v);
        v("icon", icon);
        v("bigImage", bigImage);
        v("desc", desc);
    }
};

} // namespace velmo
