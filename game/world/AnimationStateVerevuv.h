#pragma once
#include "game/world/AnimationStateTable.h"

namespace velmo {

// Animator state names of one character; used by the say command and the Verevuv guide.
// Value 0 leaves the animator as it is; every other name is the state played. The table below is the only
// list: the enumeration and its names are both made from it.
// clang-format off
#define VELMO_ANIMATION_STATE_VEREVUV(X) \
    X(sameAsPrevious) X(idle) X(move) X(talk) X(talkHappy) X(excited) X(talkSilent) X(helpBoatIdle) \
    X(helpBoatTalk) X(helpBoatReach) X(depressedIdle) X(depressedTalk) X(destroyed) X(helpidle) X(idleB) \
    X(postDrown) X(power) X(powerToIdleB) X(push) X(pushed) X(pushToSadIdle) X(run) X(sadIdle) \
    X(sadIdleToDepressed) X(sadTalk) X(spacedOut) X(spacedOutToIdle) X(talkB) X(destroyedIdle) \
    X(powerIdle) X(sitAIdle) X(sitATalk) X(tearyIdle) X(tearyTalk) X(cry) X(helptalk) X(hugZizo) \
    X(powerCast) X(pushedIdle) X(sitBIdle) X(sitFainted) X(sitFaintedIdle) X(sitRaiseToIdle)
// clang-format on

enum class AnimationStateVerevuv : int32_t { VELMO_ANIMATION_STATE_VEREVUV(VELMO_ANIMATION_STATE_VALUE) };

template <> struct EnumInfo<AnimationStateVerevuv> {
    using E = AnimationStateVerevuv;
    static constexpr std::pair<E, const char*> values[] = {
        VELMO_ANIMATION_STATE_VEREVUV(VELMO_ANIMATION_STATE_NAME)};
};

} // namespace velmo
