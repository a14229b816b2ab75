#pragma once
#include "engine/core/Asset.h"
#include "engine/render/Sprite.h"
#include "game/core/VelmoMainManager.h"

#include <memory>

namespace velmo {

// The icons of one pad control per pad family, named like the control ("Action1").
class GamepadButtonData : public Asset {
public:
    std::shared_ptr<Sprite> xbox;
    std::shared_ptr<Sprite> playstation;
    std::shared_ptr<Sprite> nintentoSwitch;

    std::shared_ptr<Sprite> GetIcon(VelmoMainManager::Platform platform) const {
        switch (platform) {
        case VelmoMainManager::Platform::Playstation:
            return playstation;
        case VelmoMainManager::Platform::Xbox:
            return xbox;
        case VelmoMainManager::Platform::NintendoSwitch:
            return nintentoSwitch;
        default:
            return nullptr;
        }
    }
    template <class V> void Fields(V& v) {
        Asset::Fields(v);
        v("xbox", xbox);
        v("playstation", playstation);
        v("nintentoSwitch", nintentoSwitch);
    }
};

} // namespace velmo
