#pragma once
#include "engine/core/EnumInfo.h"

#include <utility>

namespace velmo {

// How a looping tween begins its next round: from the start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

template <> struct EnumInfo<LoopType> {
    static constexpr std::pair<LoopType, const char*> values[] = {
        {LoopType::Restart, "Restart"},
        {LoopType::Yoyo, "Yoyo"},
    };
};

} // namespace velmo
