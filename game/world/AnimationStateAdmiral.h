#pragma once
#include "game/world/AnimationStateTable.h"

namespace velmo {

// Animator state names of one character; used by the cat and admiral guides and the admiral follower.
// Value 0 leaves the animator as it is; every other name is the state played. The table below is the only
// list: the enumeration and its names are both made from it.
// clang-format off
#define VELMO_ANIMATION_STATE_ADMIRAL(X) \
    X(sameAsPrevious) X(idleA) X(walk) X(walkToIdle) X(jump) X(onTree) X(run) X(cautious) X(idleB) \
    X(idleC) X(idleToSit) X(idleToWalk) X(sitLick) X(sitToIdle) X(stretch) X(wBraceIdleA) X(wBraceIdleB) \
    X(wBraceIdleC) X(wBraceTalk) X(wBraceWalk) X(wBraceAngry) X(wBraceHappy) X(sitToWalk) \
    X(cautiousToIdle) X(idleToStand) X(idleToWalkWithoutFunc) X(stand) X(standToIdle) X(transform) X(turn) \
    X(walkToIdleWithoutFunc) X(wBraceIdleToStand) X(wBraceStand) X(wBraceStandToIdle) X(wBraceTurn)
// clang-format on

enum class AnimationStateAdmiral : int32_t { VELMO_ANIMATION_STATE_ADMIRAL(VELMO_ANIMATION_STATE_VALUE) };

template <> struct EnumInfo<AnimationStateAdmiral> {
    using E = AnimationStateAdmiral;
    static constexpr std::pair<E, const char*> values[] = {
        VELMO_ANIMATION_STATE_ADMIRAL(VELMO_ANIMATION_STATE_NAME)};
};

} // namespace velmo
