#pragma once
#include "engine/core/Asset.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace velmo {

// The icons of one option of the wheel: the asset "Interaction/" + the option's name.
class InteractionObject : public Asset {
public:
    static constexpr const char* RESOURCE_PATH_ICON = "Interaction/";

    std::shared_ptr<Sprite> icon;
    std::shared_ptr<Sprite> bigIcon;

    template <class V> void Fields(V& v) {
        Asset::Fields(v);
        v("icon", icon);
        v("bigIcon", bigIcon);
    }
};

} // namespace velmo
