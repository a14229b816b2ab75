#pragma once
#include "engine/core/Component.h"
#include "game/audio/TonvekSettingParameterVolumeFromDistanceSetting.h"

namespace velmo {

// Placed in a room: turns the music's "Volume" parameter by the player's horizontal distance to this
// object. The audio manager takes the mean of all modifiers in the loaded scenes each frame.
class TonvekParameterVolumeModifierFromDistance : public Component {
public:
    float lowDistance = 0;
    // Length of the ramp after lowDistance; 0 makes it a step at lowDistance.
    float highDistance = 0;
    TonvekSettingParameterVolumeFromDistanceSetting setting =
        TonvekSettingParameterVolumeFromDistanceSetting::nearestStronger;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("lowDistance", lowDistance);
        v("highDistance", highDistance);
        v("setting", setting);
    }

    // 0..1. Without a player the music is left as authored (1).
    float GetVolumeModifier() const;
};

} // namespace velmo
