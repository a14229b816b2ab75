#pragma once
#include "game/world/AnimationStateTable.h"

namespace velmo {

// Animator state names of one character; used by the say command, the Marin guide and follower.
// Value 0 leaves the animator as it is; every other name is the state played. The table below is the only
// list: the enumeration and its names are both made from it.
// clang-format off
#define VELMO_ANIMATION_STATE_MARIN(X) \
    X(sameAsPrevious) X(idle) X(walk) X(talk) X(sit) X(sitTalk) X(talkBehind) X(thinking) X(thinkingTalk) \
    X(transform) X(apologize) X(fall) X(fallToIdle) X(apologizeBIdle) X(apologizeBTalk) X(dashPush) \
    X(dashPushToIdle) X(happyIdle) X(happyTalk) X(lookUp) X(lookUpToIdle) X(run) X(walkTurn) X(wandUse) \
    X(idleToLookUp) X(stressedTalk) X(stressedIdle) X(serious_idle) X(serious_talk) X(terrifiedIdle) \
    X(terrifiedTalk) X(adult_idle) X(adult_talk) X(idleToDashPush) X(scaredIdle) X(scaredTalk)
// clang-format on

enum class AnimationStateMarin : int32_t { VELMO_ANIMATION_STATE_MARIN(VELMO_ANIMATION_STATE_VALUE) };

template <> struct EnumInfo<AnimationStateMarin> {
    using E = AnimationStateMarin;
    static constexpr std::pair<E, const char*> values[] = {
        VELMO_ANIMATION_STATE_MARIN(VELMO_ANIMATION_STATE_NAME)};
};

} // namespace velmo
