#pragma once
#include "game/world/AnimationStateTable.h"

namespace velmo {

// Animator state names of one character; used by the say command for Zizo and the Zizo guide.
// Value 0 leaves the animator as it is; every other name is the state played. The table below is the only
// list: the enumeration and its names are both made from it.
// clang-format off
#define VELMO_ANIMATION_STATE_ZIZO(X) \
    X(sameAsPrevious) X(idle) X(talk) X(dizzy) X(fly) X(flyTalk) X(idleAngry) X(idleAnnoyed) X(idleB) \
    X(idleCold) X(idleHappy) X(idleToPet) X(idleToPow) X(idleToPowHide) X(idleToSick) X(idleToSickKneel) \
    X(idleToStop) X(idleToSurpriseDown) X(idleToSurpriseUp) X(petCatIdle) X(petCatGive) X(petCatTalk) \
    X(petSee) X(petToIdle) X(pointA) X(pointB) X(pow) X(powHide) X(powHideToIdle) X(powToIdle) X(run) \
    X(scared) X(sickA) X(sickB) X(sickKneel) X(sickKneelPow) X(sickPow) X(sickTalk) X(sickWalk) X(sitA) \
    X(sitATalk) X(sitATalkHappy) X(sitB) X(sitBTalk) X(sitBTalkCold) X(sitBTalkHappy) X(stop) \
    X(stopToIdle) X(surpriseDown) X(surpriseUp) X(talkAAngry) X(talkAAngryMore) X(talkAAnnoyed) \
    X(talkACold) X(talkAHappy) X(talkB) X(talkBCold) X(talkBSilent) X(walk) X(walkSmile) X(walkTurn) \
    X(walkTurnNoFunction) X(wZuzuSick) X(wBraceAsk) X(wBraceIdleToPanting) X(wBracePanting) \
    X(wBracePantingTalk) X(wBracePantingToIdle) X(wBracePetCatTalk) X(wBraceSitAIdle) X(wBraceSitATalk) \
    X(wBraceSitATalkHappy) X(wBraceSitBIdle) X(wBraceSitBTalk) X(wBraceSitBTalkCold) \
    X(wBraceSitBTalkHappy) X(wBraceWalkSmile) X(altIdle) X(altTalk) X(altWalk) X(sitToIdle) \
    X(surpriseUpTalk) X(idleToSickOnGround) X(sickOnGround) X(powCriticalA) X(powInstantA) X(powCalmA) \
    X(sitSick) X(sitSickTalk) X(waitIdle) X(waitIdleToLookIdle) X(waitLookIdle) X(waitLookTalk) \
    X(waitLookToWaitIdle) X(waitTalk) X(waitToIdle) X(powCalmB) X(powCalmBTalk) X(denialIdle) \
    X(denialTalk) X(fainted) X(headTurn) X(idleToPowCalmB) X(idleToSit) X(knocked) X(sickOnGroundTalk) \
    X(watchBridge) X(sickKneeltoIdle)
// clang-format on

enum class AnimationStateZizo : int32_t { VELMO_ANIMATION_STATE_ZIZO(VELMO_ANIMATION_STATE_VALUE) };

template <> struct EnumInfo<AnimationStateZizo> {
    using E = AnimationStateZizo;
    static constexpr std::pair<E, const char*> values[] = {
        VELMO_ANIMATION_STATE_ZIZO(VELMO_ANIMATION_STATE_NAME)};
};

} // namespace velmo
