#include "game/audio/TonvekParameterVolumeModifierFromDistance.h"

#include "game/audio/AudioManager.h"

#include <algorithm>
#include <cmath>

namespace velmo {

float TonvekParameterVolumeModifierFromDistance::GetVolumeModifier() const {
    GameObject* player = AudioManager::Player();
    if (!player) return 1;
    float distance = std::fabs(transform().Position().x - player->transform.Position().x);
    float v;
    if (highDistance > 0)
        v = (distance - lowDistance) / highDistance;
    else
        v = distance > lowDistance ? 1.0f : 0.0f;
    // NaN from content or positions must not reach the mixer.
    v = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
    return setting == TonvekSettingParameterVolumeFromDistanceSetting::nearestStronger ? 1 - v : v;
}

} // namespace velmo
