#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace velmo {

// The icon of one keyboard key, named like the key ("Tab").
class KeyboardKeyData : public Asset {
public:
    std::shared_ptr<Template> highlightArrow;
    std::shared_ptr<Sprite> icon;
    template <class V> void Fields(V& v) {
        Asset::Fields(v);
        v("highlightArrow", highlightArrow);
        v("icon", icon);
    }
};

} // namespace velmo
