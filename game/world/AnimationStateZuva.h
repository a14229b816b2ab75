#pragma once
#include "game/world/AnimationStateTable.h"

namespace velmo {

// Animator state names of one character; used by the say command for Zuva.
// Value 0 leaves the animator as it is; every other name is the state played. The table below is the only
// list: the enumeration and its names are both made from it.
// clang-format off
#define VELMO_ANIMATION_STATE_ZUVA(X) \
    X(sameAsPrevious) X(idle) X(walk) X(talk) X(idleCold) X(scared_idle) X(scared_talk) X(catTease) \
    X(confidence) X(confidenceTalk) X(diss) X(disturbed) X(fightCrit) X(fightDamage) X(fightIdle) \
    X(fightPunch) X(force) X(forceTalk) X(give) X(laugh) X(onBike_cough) X(onBike_coughToDisgust) \
    X(onBike_disgust) X(onBike_disgustToMad) X(onBike_give) X(onBike_go) X(onBike_idle) X(onBike_idlewtoy) \
    X(onBike_lightingCigar) X(onBike_mad) X(onBike_smoke) X(onBike_smokeCough) X(onBike_smokeTalk) \
    X(onBike_talk) X(onBike_talkwtoy) X(pet) X(powerDestroyed) X(powerFloat) X(powerOnAir) X(sickFall) \
    X(sickFallTalk) X(sit) X(snackCorn) X(snackIce) X(talkBehind) X(talkColdA) X(talkColdB) X(transform) \
    X(onBike_goTalk) X(onBike_goTalkPaused) X(adult_idle) X(adult_petIdle) X(adult_petTalk) \
    X(adult_petToIdle) X(adult_talk) X(petCatIdle) X(serious_Idle) X(serious_talk) X(cakeDisturbed) \
    X(cakeIdle) X(cakeSeriousIdle) X(cakeSeriousTalk) X(cakeTalk) X(cakeWalk)
// clang-format on

enum class AnimationStateZuva : int32_t { VELMO_ANIMATION_STATE_ZUVA(VELMO_ANIMATION_STATE_VALUE) };

template <> struct EnumInfo<AnimationStateZuva> {
    using E = AnimationStateZuva;
    static constexpr std::pair<E, const char*> values[] = {
        VELMO_ANIMATION_STATE_ZUVA(VELMO_ANIMATION_STATE_NAME)};
};

} // namespace velmo
