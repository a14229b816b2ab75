#pragma once
#include "game/world/AnimationStateTable.h"

namespace velmo {

// Animator state names of one character; used by the player animation command while the player is Zizo.
// Value 0 leaves the animator as it is; every other name is the state played. The table below is the only
// list: the enumeration and its names are both made from it.
// clang-format off
#define VELMO_ANIMATION_STATE_ZIZO_ADULT(X) \
    X(sameAsPrevious) X(idle) X(talk) X(talkHappy) X(walk) X(walkTurn) X(comfortingIdle) X(comfortingTalk) \
    X(give) X(idleToComfortingIdle) X(behindIdle) X(behindWUmbrellaIdle) X(idleToBehind) X(idleToHug) \
    X(hugToIdle) X(idleBehindtoUmbrella) X(behindToIdle) X(umbrellaToIdleBehind)
// clang-format on

enum class AnimationStateZizoAdult : int32_t {
    VELMO_ANIMATION_STATE_ZIZO_ADULT(VELMO_ANIMATION_STATE_VALUE)
};

template <> struct EnumInfo<AnimationStateZizoAdult> {
    using E = AnimationStateZizoAdult;
    static constexpr std::pair<E, const char*> values[] = {
        VELMO_ANIMATION_STATE_ZIZO_ADULT(VELMO_ANIMATION_STATE_NAME)};
};

} // namespace velmo
