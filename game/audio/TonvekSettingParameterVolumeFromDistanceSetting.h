#pragma once
#include "engine/core/EnumInfo.h"

namespace velmo {

// Which end of a distance volume modifier's ramp is loud.
enum class TonvekSettingParameterVolumeFromDistanceSetting { nearestStronger = 0, nearestWeakest = 1 };

template <> struct EnumInfo<TonvekSettingParameterVolumeFromDistanceSetting> {
    static constexpr std::pair<TonvekSettingParameterVolumeFromDistanceSetting, const char*> values[] = {
        {TonvekSettingParameterVolumeFromDistanceSetting::nearestStronger, "nearestStronger"},
        {TonvekSettingParameterVolumeFromDistanceSetting::nearestWeakest, "nearestWeakest"},
    };
};

} // namespace velmo
