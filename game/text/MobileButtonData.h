#pragma once
#include "engine/core/Asset.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace velmo {

// The touch-button icon of one logical button, named like its KeyBindingType value ("Interact").
class MobileButtonData : public Asset {
public:
    std::shared_ptr<velmo::Sprite> sprite;
    const std::shared_ptr<velmo::Sprite>& GetSprite() const { return sprite; }
    template <class V> void Fields(V& v) {
        Asset::Fields(v);
        v("sprite", sprite);
    }
};

} // namespace velmo
