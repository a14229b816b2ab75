// Navigators: the route over the map graph, where the navigator walks in a room, and the human and cat
// state machines against a player who keeps up or lags behind.
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "game/core/GlobalVariableLibrary.h"
#include "game/core/MapNodeCanvas.h"
#include "game/core/SavePointData.h"
#include "game/core/SavePointParts.h"
#include "game/core/SceneLoad.h"
#include "game/core/services/CompanionService.h"
#include "game/world/AdmiralNavigator.h"
#include "game/world/CatNavigator.h"
#include "game/world/CharacterFollower.h"
#include "game/world/CompanionRig.h"
#include "game/world/HumanNavigator.h"

#include <vector>

namespace velmo::test {
namespace {

// Reduces a route to the ids of its ports, in travel order, so it can be compared with a plain
// list. A route names one port per hop, the one by which a room is left.
std::vector<int> Ids(const std::vector<GateConnectionKnob*>& route) {
    std::vector<int> ids;
    for (GateConnectionKnob* g : route)
        ids.push_back(g->counterId);
    return ids;
}

TEST(Navigator, RoutesGoThroughTheFirstListedGateAndAroundBlockedOnes) {
    CompanionRig rig;
    auto map = MapNodeCanvas::GetMainMap();
    ASSERT_TRUE(map);
    struct Case {
        const char* what;
        std::vector<int> blocked;
        int from, to;
        std::vector<int> route;
    };
    // Ports 0 and 2 leave room 0; 4 and 6 are the second hops on the two ways to room 2. Blocking
    // 5, the far end of 4, closes the first way, so the route becomes 2, 6. No route and no need
    // for one both give an empty list.
    const Case cases[] = {
        {"a tie goes to the port listed first (A to B before A to D)", {}, 0, 2, {0, 4}},
        {"a blocked gate reroutes the other way round", {0}, 0, 2, {2, 6}},
        {"a block listed at the far end blocks its partner too", {5}, 0, 2, {2, 6}},
        {"both ways blocked: no route", {0, 2}, 0, 2, {}},
        {"already there", {}, 1, 1, {}},
        {"a room whose only gate leads nowhere", {}, 0, 4, {}},
        {"next door", {}, 3, 0, {3}},
    };
    for (const Case& c : cases) {
        // Each call replaces the earlier list. The last row depends on it: its port 3 is the
        // partner of port 2, which an earlier row had blocked.
        map->SetBlockedGatesFromIdList(c.blocked);
        EXPECT_EQ(Ids(NavigatorManager::GetShortestPath(map->GetRoom(c.from), map->GetRoom(c.to))), c.route)
            << c.what;
    }
    // The map comes from a static getter and not from the rig, so the blocks are lifted rather
    // than left on it.
    map->ResetBlockedGates();
}

TEST(Navigator, BlockingAGateReroutesTheShownNavigatorAndResettingRestoresItAtOnce) {
    CompanionRig rig;
    NavigatorManager& m = rig.Navigators();
    ASSERT_TRUE(m.CurrentRoom()) << "the room set-up told the manager where the player is";
    EXPECT_EQ(m.CurrentRoom()->name, "A");
    m.SetTargetRoom(RoomReference{2}, "");
    m.ShowNavigator(NavigatorType::Zizo, nullptr, rig.Player().transform.Position(), true);
    // This pointer is used to the end of the test: a reroute gives the shown navigator a new
    // target instead of replacing the navigator.
    CharacterNavigator* guide = m.CurrentNavigator();
    ASSERT_TRUE(guide);
    EXPECT_EQ(Ids(m.Path()), (std::vector<int>{0, 4}));
    ASSERT_TRUE(guide->Target());
    EXPECT_EQ(guide->Target()->gameObject()->name, "GateToB");

    rig.Run("BlockAB");
    // There is no step between the block and this check, so the command itself has to recompute
    // the path and the target.
    EXPECT_EQ(Ids(m.Path()), (std::vector<int>{2, 6}));
    ASSERT_TRUE(guide->Target());
    EXPECT_EQ(guide->Target()->gameObject()->name, "GateToD") << "the gate of the new route's first port";

    rig.Run("ResetGates");
    EXPECT_EQ(Ids(m.Path()), (std::vector<int>{0, 4}));
    EXPECT_EQ(guide->Target()->gameObject()->name, "GateToB");
    // Two reroutes must leave the navigator recorded in the session as it was.
    EXPECT_EQ(VelmoMainManager::CurrentSessionData()->currentNavigator, NavigatorType::Zizo);
}

TEST(Navigator, InTheTargetRoomOnlyATargetObjectKeepsItShown) {
    CompanionRig rig;
    NavigatorManager& m = rig.Navigators();
    m.SetTargetRoom(RoomReference{0}, "");
    // Room 0 is the room the player is in, so with no object to look for, being there is already
    // arrival.
    EXPECT_TRUE(m.CheckOnDestination());
    m.ShowNavigator(NavigatorType::Zizo, nullptr, Vec3{}, true);
    EXPECT_EQ(m.CurrentNavigator(), nullptr) << "nothing to lead to: nothing shown";

    m.SetTargetRoom(RoomReference{0}, "Bench");
    // Naming an object makes the same room not enough: there is still something to walk to, so the
    // navigator may be shown.
    EXPECT_FALSE(m.CheckOnDestination());
    m.ShowNavigator(NavigatorType::Zizo, nullptr, Vec3{}, true);
    ASSERT_TRUE(m.CurrentNavigator());
    EXPECT_EQ(m.CurrentNavigator()->Target()->gameObject()->name, "Bench");
}

TEST(Navigator, TheNearestStandingPointWinsAndTheFirstOfEquallyNearOnes) {
    CompanionRig rig;
    NavigatorManager& m = rig.Navigators();
    m.SetTargetRoom(RoomReference{0}, "Bench");
    m.ShowNavigator(NavigatorType::Zizo, nullptr, Vec3{}, false);
    CharacterNavigator& guide = *m.CurrentNavigator();
    const NavigatorTarget& bench = *guide.Target(); // at 3, offsets -0.5 and +0.5
    // The standing points are 3 - 0.5 = 2.5 and 3 + 0.5 = 3.5. From 0 the first is nearer, from 5
    // the second (1.5 against 2.5). From 3 both are 0.5 away, and the first listed wins.
    struct Case {
        float at, expected;
    } cases[] = {{0, 2.5f}, {5, 3.5f}, {3, 2.5f}};
    for (const Case& c : cases) {
        rig.SetX(*guide.gameObject(), c.at);
        EXPECT_FLOAT_EQ(guide.GetNearestTargetPos(bench).x, c.expected) << "navigator at " << c.at;
    }
}

// The guide leads to the bench (standing point 2.5) while the player keeps up, stops when the player lags
// for a second, goes on when the player comes near, and on arrival faces the bench and says so once.
TEST(Navigator, TheHumanGuideWaitsForALaggingPlayerAndArrivesOnce) {
    CompanionRig rig;
    NavigatorManager& m = rig.Navigators();
    m.SetTargetRoom(RoomReference{0}, "Bench");
    m.ShowNavigator(NavigatorType::Zizo, nullptr, rig.Player().transform.Position(), true);
    // An unchecked cast: it holds only while this navigator type is built as a HumanNavigator, so
    // the two must be changed together.
    auto& guide = static_cast<HumanNavigator&>(*m.CurrentNavigator());
    GameObject& go = *guide.gameObject();
    EXPECT_FLOAT_EQ(go.transform.Position().x, 0.5f) << "beside the player by its default offset";
    EXPECT_EQ(CompanionRig::State(go), "idle");

    rig.Step(2);
    EXPECT_EQ(guide.GetState(), HumanNavigator::State::walk) << "the player 0.5 behind counts as near";
    EXPECT_EQ(CompanionRig::State(go), "walk");
    // The player is not moved, so the walking guide draws away from them. The 1.5 seconds cover
    // the one second of lag that stops it, with some room to spare.
    rig.StepSeconds(1.5f);
    EXPECT_EQ(guide.GetState(), HumanNavigator::State::idle) << "the player lagged for a second";
    // The stopping place follows from speed and timing, so it is recorded instead of written as a
    // number. It later serves to put the player near.
    const float stoppedAt = go.transform.Position().x;
    EXPECT_LT(stoppedAt, 2.5f);
    rig.StepSeconds(1);
    EXPECT_FLOAT_EQ(go.transform.Position().x, stoppedAt) << "it waits";
    EXPECT_FALSE(LogCapture::Contains("guide arrived"));

    // 0.3 behind is closer than the 0.5 that counted as near at the start, so a single frame is
    // enough to set the guide walking again.
    rig.SetX(rig.Player(), stoppedAt - 0.3f);
    rig.Step();
    EXPECT_EQ(guide.GetState(), HumanNavigator::State::walk);
    rig.SetX(rig.Player(), 5); // ahead of it
    rig.StepSeconds(3);
    EXPECT_FLOAT_EQ(go.transform.Position().x, 2.5f);
    EXPECT_EQ(guide.GetState(), HumanNavigator::State::idle);
    EXPECT_FALSE(guide.Sr()->flipX) << "faces the bench at 3";
    // The guide goes on standing at the bench for two more seconds, and the message must not
    // repeat in that time.
    rig.StepSeconds(2);
    EXPECT_EQ(LogCapture::Count("guide arrived"), 1);

    // The target moved away and back: a new arrival, a new message.
    rig.SetX(rig.Get("Bench"), 6);
    rig.StepSeconds(4);
    // With the bench at 6 the standing points are 5.5 and 6.5, and a guide coming from 2.5 takes
    // the nearer one.
    EXPECT_FLOAT_EQ(go.transform.Position().x, 5.5f);
    EXPECT_EQ(LogCapture::Count("guide arrived"), 2);
}

TEST(Navigator, ThePausedGuideKeepsItsPoseUntilItStandsAgain) {
    CompanionRig rig;
    NavigatorManager& m = rig.Navigators();
    m.SetTargetRoom(RoomReference{0}, "Bench");
    m.ShowNavigator(NavigatorType::Zizo, nullptr, Vec3{}, true);
    CharacterNavigator& guide = *m.CurrentNavigator();
    // With the player far ahead, lagging cannot be the reason the guide stands still; only the
    // pause can.
    rig.SetX(rig.Player(), 5);
    guide.Pause();
    const float x = guide.transform().Position().x;
    rig.StepSeconds(1);
    EXPECT_FLOAT_EQ(guide.transform().Position().x, x);
    // Going back to idle ends the pause. From there the guide sets off by its own rules, with no
    // further call.
    guide.ChangeStateToIdle(false);
    rig.StepSeconds(1);
    EXPECT_GT(guide.transform().Position().x, x);
}

// The cat's transitions end only through their clips' events, which the test fires itself.
TEST(Navigator, TheCatGrowsCautiousSitsAndStandsUpOnlyWhenItMustMove) {
    CompanionRig rig;
    NavigatorManager& m = rig.Navigators();
    m.SetTargetRoom(RoomReference{0}, "Bench");
    m.ShowNavigator(NavigatorType::Bosque, nullptr, rig.Player().transform.Position(), true);
    auto& cat = static_cast<CatNavigator&>(*m.CurrentNavigator());
    GameObject& go = *cat.gameObject();
    using S = CatNavigator::State;
    EXPECT_EQ(cat.GetState(), S::idle);
    EXPECT_EQ(CompanionRig::State(go), "idleA");

    rig.Step();
    EXPECT_EQ(CompanionRig::State(go), "idleToWalk");
    EXPECT_TRUE(cat.IsTransitioning());
    // Ten frames without movement show that the cat waits for the end of the clip. StartWalk below
    // plays the part of the clip's event, and only then does the state become walk.
    const float x = go.transform.Position().x;
    rig.Step(10);
    EXPECT_FLOAT_EQ(go.transform.Position().x, x) << "no step while the transition plays";
    cat.StartWalk();
    EXPECT_FALSE(cat.IsTransitioning());
    EXPECT_EQ(cat.GetState(), S::walk);

    rig.StepSeconds(1.5f);
    EXPECT_EQ(cat.GetState(), S::cautious) << "the player lagged for a second";
    EXPECT_EQ(CompanionRig::State(go), "cautious");
    // Just over the 2.5 seconds the cat stays cautious. Only the clip changes at this point; the
    // state becomes idle when StartIdle is called.
    rig.StepSeconds(2.6f);
    EXPECT_EQ(CompanionRig::State(go), "walkToIdle") << "left alone 2.5 s in cautious";
    cat.StartIdle();
    EXPECT_EQ(cat.GetState(), S::idle);

    rig.SetX(rig.Player(), -4); // more than 3.8 away, behind it
    rig.Step();
    EXPECT_EQ(cat.GetState(), S::sit);
    EXPECT_EQ(CompanionRig::State(go), "sitLick");
    // Eight seconds is well past the other waits, so sitting does not end by time, only through
    // where the player is.
    rig.StepSeconds(8);
    EXPECT_EQ(cat.GetState(), S::sit) << "it must move, but the player is not ahead or near";

    // 0.2 beyond the cat makes the player both near and ahead. The state is walk as soon as
    // sitToWalk starts, with no StartWalk call in between.
    rig.SetX(rig.Player(), go.transform.Position().x + 0.2f);
    rig.Step();
    EXPECT_EQ(CompanionRig::State(go), "sitToWalk");
    EXPECT_EQ(cat.GetState(), S::walk);
}

TEST(Navigator, TheAdmiralWearsItsBraceFromChapterTwo) {
    struct Case {
        int chapter;
        const char* clip;
    } cases[] = {{1, "walkToIdle"}, {2, "wBraceWalkToIdle"}, {3, "wBraceWalkToIdle"}};
    for (const Case& c : cases) {
        CompanionRig rig;
        // Set before the navigator is shown, in a rig of its own for each chapter. Chapter 3 is
        // included to show that the brace stays on after chapter 2.
        GlobalVariableLibrary::Instance()->general_chapter->SetRuntimeValue(c.chapter);
        NavigatorManager& m = rig.Navigators();
        m.SetTargetRoom(RoomReference{0}, "Bench");
        // A player ahead of the cat lets it set off in the first frame. StartWalk then completes
        // that transition, so the change to idle starts from walking and plays the clip under
        // test.
        rig.SetX(rig.Player(), 5);
        m.ShowNavigator(NavigatorType::Admiral, nullptr, Vec3{}, false);
        auto& admiral = static_cast<CatNavigator&>(*m.CurrentNavigator());
        rig.Step();
        admiral.StartWalk();
        admiral.ChangeStateToIdle(false);
        EXPECT_EQ(CompanionRig::State(*admiral.gameObject()), c.clip) << "chapter " << c.chapter;
    }
}

// A companion under an object of a room that is unloaded moves to the kept manager first.
TEST(Navigator, ASceneChangeKeepsTheNavigatorHeldInTheRoomItUnloads) {
    CompanionRig rig;
    NavigatorManager& m = rig.Navigators();
    m.SetTargetRoom(RoomReference{2}, "");
    m.ShowNavigator(NavigatorType::Zizo, &rig.Get("Bench"), Vec3{1, 0, 0}, false);
    // Held through a Ref so that the later check can tell whether the object was destroyed; a raw
    // pointer would simply dangle.
    Ref<CharacterNavigator> guide(m.CurrentNavigator());
    ASSERT_EQ(guide->gameObject()->Parent(), &rig.Get("Bench"));
    SceneLoadSetting other;
    other.sceneName = "Other";
    ASSERT_TRUE(SceneLoad::MoveScene(other, false));
    rig.Step(4);
    ASSERT_TRUE(guide.Get()) << "the navigator outlived the room it stood in";
    EXPECT_EQ(guide->gameObject()->Parent(), m.gameObject());
    EXPECT_EQ(m.GetNavigator(NavigatorType::Zizo), guide.Get());
}

// The mode-scene swap unloads the room without the pipeline: a follower held there is kept too.
TEST(Navigator, TheModeSceneSwapKeepsTheFollowerHeldInTheRoomItUnloads) {
    CompanionRig swap;
    swap.Followers().ShowFollower(FollowerType::Lulu, &swap.Get("Bench"), Vec3{}, false);
    Ref<CharacterFollower> lulu(swap.Followers().CurrentFollower());
    swap.Run("EnterFarwild");
    // The unload takes an unstated number of frames, so the loop ends as soon as the room is gone
    // and gives up after 20. The assertion below turns giving up into a failure.
    for (int i = 0; i < 20 && swap.te->Scenes().GetSceneByName("Walk"); ++i)
        swap.Step();
    ASSERT_FALSE(swap.te->Scenes().GetSceneByName("Walk")) << "the room is unloaded";
    ASSERT_TRUE(lulu.Get());
    EXPECT_EQ(lulu->gameObject()->Parent(), swap.Followers().gameObject());
    EXPECT_EQ(swap.Followers().CurrentFollower(), lulu.Get()) << "still shown";
}

// Commands that find nothing to act on say so, and the block goes on.
TEST(Navigator, CommandsWithNothingToActOnLogAndContinue) {
    CompanionRig bad;
    bad.Run("BadCommands");
    bad.Step(3);
    EXPECT_TRUE(LogCapture::Contains("no navigator is shown"));
    EXPECT_TRUE(LogCapture::Contains("no follower is shown"));
    EXPECT_TRUE(LogCapture::Contains("9999 is no animation of navigator Zizo"));
    EXPECT_TRUE(LogCapture::Contains("no NPC"));
    EXPECT_TRUE(LogCapture::Contains("there is no navigator Verevuv to speak"));
    // This line is logged at the end of the block, so finding it proves that none of the failing
    // commands stopped the run.
    EXPECT_TRUE(LogCapture::Contains("bad commands done"));
}

// A save point holds the navigator on screen with its target and the follower; a load brings both back
// beside the player, the navigator walking to the same target.
TEST(Navigator, ASavePointCapturesAndRestoresTheCompanions) {
    CompanionRig rig;
    NavigatorManager& m = rig.Navigators();
    m.SetTargetRoom(RoomReference{0}, "Bench");
    m.ShowNavigator(NavigatorType::Zizo, nullptr, Vec3{}, true);
    rig.Followers().ShowFollower(FollowerType::Lulu, nullptr, Vec3{}, true);
    SavePointData snapshot;
    SavePointParts::Capture(snapshot);
    EXPECT_EQ(snapshot.navigator, NavigatorType::Zizo);
    EXPECT_EQ(snapshot.navigatorTargetRoomId, 0);
    EXPECT_EQ(snapshot.navigatorTargetObjectName, "Bench");
    EXPECT_EQ(snapshot.follower, FollowerType::Lulu);

    VelmoMainManager::ResetGame(false, false);
    // Navigator, follower and target room are all gone after the reset, so whatever appears below
    // can only have come from the snapshot.
    EXPECT_EQ(m.CurrentNavigator(), nullptr);
    EXPECT_EQ(rig.Followers().CurrentFollower(), nullptr);
    EXPECT_EQ(m.TargetRoom(), nullptr);

    // A new place for the player shows that positions are worked out afresh: 2 + 0.5 = 2.5 for the
    // navigator and 2 - 0.5 = 1.5 for the follower. No frame is stepped before they are read, so
    // neither has walked yet.
    rig.SetX(rig.Player(), 2);
    auto* companions = FindService<CompanionService>();
    ASSERT_TRUE(companions);
    companions->RestoreNavigator(snapshot);
    companions->RestoreFollower(snapshot);
    ASSERT_TRUE(m.CurrentNavigator());
    EXPECT_FLOAT_EQ(m.CurrentNavigator()->transform().Position().x, 2.5f) << "beside the player";
    EXPECT_EQ(m.CurrentNavigator()->Target()->gameObject()->name, "Bench");
    ASSERT_TRUE(rig.Followers().CurrentFollower());
    EXPECT_FLOAT_EQ(rig.Followers().CurrentFollower()->transform().Position().x, 1.5f);
    EXPECT_EQ(companions->NavigatorObject(), m.CurrentNavigator()->gameObject());

    // Nothing on screen: the snapshot keeps None.
    companions->HideAll();
    // A second, fresh snapshot is used because the first one already holds Zizo and Lulu.
    SavePointData empty;
    SavePointParts::Capture(empty);
    EXPECT_EQ(empty.navigator, NavigatorType::None);
    EXPECT_EQ(empty.follower, FollowerType::None);
}

} // namespace
} // namespace velmo::test
