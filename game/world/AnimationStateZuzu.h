#pragma once
#include "game/world/AnimationStateTable.h"

namespace velmo {

// Animator state names of one character; used by the player, the say command for Zuzu and the Zuzu follower.
// Value 0 leaves the animator as it is; every other name is the state played. The table below is the only
// list: the enumeration and its names are both made from it (tools/make-demo-sprites.py
// reads it too, to build the demo controller).
// clang-format off
#define VELMO_ANIMATION_STATE_ZUZU(X) \
    X(sameAsPrevious) X(idle) X(talk) X(talkHappy) X(excited) X(talkAngry) X(talkHappyIdle) \
    X(talkExciteIdle) X(talkAngryIdle) X(gaspIdle) X(walkTurn) X(walk) X(walkReverse) X(run) X(runDanger) \
    X(hungry) X(gasp) X(give) X(interact) X(takeMid) X(sitIdle) X(sitLookdown) X(goSit) X(goStand) \
    X(sitToSleep) X(sleepIdle) X(glanceBack) X(sitTalk) X(openBook) X(closeBook) X(checkDown) \
    X(checkDownToIdle) X(throwObject) X(thinking) X(observe) X(pant) X(helpHarbourExtendbookTalk) \
    X(helpHarbourExtendWandTalk) X(helpHarbourFromIdle) X(thinkingToIdle) X(thinkingIdle) X(ideaGet) \
    X(breakObject) X(helpHarbourExtendBook) X(helpHarbourExtendWand) X(helpHarbourTalk) X(helpHarbourIdle) \
    X(helpHarbourExtendBookIdle) X(helpHarbourExtendWandIdle) X(catPet) X(land) X(landToIdle) \
    X(onTreeIdle) X(onTreeIdleTalk) X(onTreeIdleToReach) X(onTreeReachIdle) X(onTreeReachTalk) X(fall) \
    X(fallToLand) X(fallWCat) X(checkPocket) X(checkPocketToIdle) X(fightIdle) X(fightSlash) \
    X(fightDamage) X(catPetLoop) X(checkPocketDeep) X(gaspToIdle) X(crouch) X(crouchTake) X(fightAttackA) \
    X(fightAttackB) X(fightBlock) X(fightDefeat) X(fightBlockIdle) X(fightTalk) X(idleToSitCafe) \
    X(sitCafe) X(sitCafeToIdle) X(crouchTalk) X(laugh) X(groundTake) X(bookIdle) X(wHatIdle) X(wHatTalk) \
    X(wHatWalk) X(wandDetect) X(wandUse) X(wandDetectSequence) X(wandHold) X(checkDownIdle) X(petmid) \
    X(petmidloop) X(checkStanding) X(wandFailed) X(wandProtect) X(blown) X(talkSmile) X(idleASmile) \
    X(disappointedIdle) X(disappointedTalk) X(sadIdle) X(lookUp) X(lookUpTalk) X(petBack) \
    X(fightAnticipation) X(stealth) X(stopsIdle) X(petStanding) X(confused) X(bookTaken) X(objection) \
    X(riftHold) X(idleToSitFrontA) X(grabbedIdle) X(grabbedOff) X(wandBrokenUse) X(wandBrokenDetect) \
    X(wandBrokenBreak) X(idleToDisappointed) X(disappointedToIdle) X(idleToRiftHold) X(riftHoldToIdle) \
    X(protectRelease) X(idleToSide) X(protect) X(handHeldAIdle) X(handHeldBIdle) X(sitFrontA) X(sitFrontB) \
    X(sadTalk) X(stopsTalk) X(idleToConfused) X(confusedToIdle) X(brake) X(braketorun) X(catFeed) \
    X(handHeldBTalk) X(hungryidle) X(idleA) X(idleB) X(idleC) X(idleD) X(juggle) X(juggleA) X(juggleAFail) \
    X(juggleB) X(juggleBFail) X(juggleDisappointed) X(juggleFail) X(juggleIdle) X(juggleStart) \
    X(throwState1) X(throwState2) X(throwState3) X(onTreeCrawl) X(openbookOrrindive) X(protectedIdle) \
    X(rodAIdle) X(rodAShaking) X(rodAToRodB) X(rodBIdle) X(rodBShaking) X(rodBToRodC) X(rodCCatch) \
    X(rodCIdle) X(rodCShaking) X(rodCSuccess) X(runturn) X(sideIdle) X(sideToIdle) X(sitPant) \
    X(throwpower1) X(throwpower2) X(throwpower3) X(throwpreparation0) X(throwpreparation1) \
    X(throwpreparation2) X(idleToWatchBridge) X(watchBridge) X(cry) X(crouchTakeBack) X(fightFall) \
    X(crouchTakeBackLoop) X(crouchTakeBackToIdle) X(crouchPetBack) X(petStandingLoop) X(petStandingToIdle) \
    X(petBackLoop) X(petBackToIdle) X(ideaGetB) X(helpHarbourB) X(helpHarbourBIdle)
// clang-format on

enum class AnimationStateZuzu : int32_t { VELMO_ANIMATION_STATE_ZUZU(VELMO_ANIMATION_STATE_VALUE) };

template <> struct EnumInfo<AnimationStateZuzu> {
    using E = AnimationStateZuzu;
    static constexpr std::pair<E, const char*> values[] = {
        VELMO_ANIMATION_STATE_ZUZU(VELMO_ANIMATION_STATE_NAME)};
};

} // namespace velmo
