#pragma once
#include "game/world/AnimationStateTable.h"

namespace velmo {

// Animator state names of one character; used by the say command, the Lulu guide and follower.
// Value 0 leaves the animator as it is; every other name is the state played. The table below is the only
// list: the enumeration and its names are both made from it.
// clang-format off
#define VELMO_ANIMATION_STATE_LULU(X) \
    X(sameAsPrevious) X(idle) X(walk) X(talk) X(choked) X(cough) X(fanfare) X(give) X(hurt) \
    X(idleToSearch) X(idleToThink) X(run) X(search) X(searchToIdle) X(sit) X(sitBrowse_idle) \
    X(sitBrowse_talk) X(talkAngry) X(talkBehind) X(talkCold) X(talkThink) X(think) X(throneSitIdle) \
    X(throneSitTalk) X(transform) X(turn) X(sitBrowse_talkPaused) X(idleCold) X(idleAngry) \
    X(throneConfused) X(throneIdle) X(throneMadIdle) X(throneMadTalk) X(throneOrder) X(throneShout) \
    X(throneTalk) X(throneThinkIdle) X(throneThinkTalk) X(onWallIdle) X(onWallTalk) X(adult_confused) \
    X(adult_fingerSnap) X(adult_idle) X(adult_talk) X(serious_idle) X(serious_talk) X(serious_walk) \
    X(walkTurn)
// clang-format on

enum class AnimationStateLulu : int32_t { VELMO_ANIMATION_STATE_LULU(VELMO_ANIMATION_STATE_VALUE) };

template <> struct EnumInfo<AnimationStateLulu> {
    using E = AnimationStateLulu;
    static constexpr std::pair<E, const char*> values[] = {
        VELMO_ANIMATION_STATE_LULU(VELMO_ANIMATION_STATE_NAME)};
};

} // namespace velmo
