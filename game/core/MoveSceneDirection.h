#pragma once
#include "engine/core/EnumInfo.h"

namespace velmo {

// Facing after arriving through a gate.
enum class MoveSceneDirection { SAME = 0, LEFT = 1, RIGHT = 2, FLIP = 3 };
// The sign a gate's key area shows, and so the key that uses it.
enum class MoveSceneSignDirection { signLeft = 0, signRight = 1, signUp = 2, signDown = 3 };

template <> struct EnumInfo<MoveSceneDirection> {
    static constexpr std::pair<MoveSceneDirection, const char*> values[] = {
        {MoveSceneDirection::SAME, "SAME"},
        {MoveSceneDirection::LEFT, "LEFT"},
        {MoveSceneDirection::RIGHT, "RIGHT"},
        {MoveSceneDirection::FLIP, "FLIP"},
    };
};

template <> struct EnumInfo<MoveSceneSignDirection> {
    static constexpr std::pair<MoveSceneSignDirection, const char*> values[] = {
        {MoveSceneSignDirection::signLeft, "signLeft"},
        {MoveSceneSignDirection::signRight, "signRight"},
        {MoveSceneSignDirection::signUp, "signUp"},
        {MoveSceneSignDirection::signDown, "signDown"},
    };
};

} // namespace velmo
