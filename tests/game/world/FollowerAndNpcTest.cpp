// Followers trail half a unit behind the player; NPCs patrol their points with rests.
#include "game/world/CharacterFollower.h"
#include "game/world/CompanionRig.h"
#include "game/world/NPCController.h"

#include <functional>
#include <vector>

namespace velmo::test {
namespace {

using FS = CharacterFollower::CharacterState;

TEST(Follower, TrailsHalfAUnitBehindAtWalkingPaceAndNeverOvertakes) {
    CompanionRig rig;
    FollowerManager& m = rig.Followers();
    m.ShowFollower(FollowerType::Lulu, nullptr, rig.Player().transform.Position(), true);
    CharacterFollower& lulu = *m.CurrentFollower();
    GameObject& go = *lulu.gameObject();
    EXPECT_FLOAT_EQ(go.transform.Position().x, -0.5f) << "beside the player by its default offset";
    EXPECT_EQ(VelmoMainManager::CurrentSessionData()->currentFollower, FollowerType::Lulu);

    rig.SetX(rig.Player(), 3); // the player, facing right, is 3.5 ahead
    rig.Step();
    EXPECT_FLOAT_EQ(lulu.TargetX(), 2.5f);
    EXPECT_EQ(lulu.State(), FS::walk);
    EXPECT_EQ(CompanionRig::State(go), "walk");
    rig.StepSeconds(1);
    EXPECT_NEAR(go.transform.Position().x, 0.5f, 0.03f) << "one unit a second";
    rig.StepSeconds(3);
    EXPECT_FLOAT_EQ(go.transform.Position().x, 2.5f) << "stops exactly half a unit behind";
    EXPECT_EQ(lulu.State(), FS::idleA);

    // Turned round, the player's back is on the other side: the follower only turns to face it.
    rig.PlayerFacingLeft(true);
    rig.StepSeconds(1);
    EXPECT_FLOAT_EQ(lulu.TargetX(), 3.5f);
    EXPECT_FLOAT_EQ(go.transform.Position().x, 2.5f);
    EXPECT_EQ(lulu.State(), FS::idleA);
    EXPECT_FALSE(lulu.GetSpriteRenderer()->flipX) << "faces the player on its right";

    // Walking left past it: it follows on the player's facing side, at most to its point.
    rig.SetX(rig.Player(), -2);
    rig.StepSeconds(6);
    EXPECT_FLOAT_EQ(go.transform.Position().x, -1.5f);
    EXPECT_TRUE(lulu.GetSpriteRenderer()->flipX);
}

TEST(Follower, PausedItStandsAndOnResumingReplaysItsState) {
    CompanionRig rig;
    FollowerManager& m = rig.Followers();
    m.ShowFollower(FollowerType::Lulu, nullptr, Vec3{}, false);
    CharacterFollower& lulu = *m.CurrentFollower();
    rig.SetX(rig.Player(), 4);
    rig.Step();
    ASSERT_EQ(lulu.State(), FS::walk);
    lulu.SetPause(true);
    const float x = lulu.transform().Position().x;
    rig.StepSeconds(1);
    EXPECT_FLOAT_EQ(lulu.transform().Position().x, x);
    lulu.Anim()->Play("idleA");
    lulu.SetPause(false);
    EXPECT_EQ(CompanionRig::State(*lulu.gameObject()), "walk");

    // Removing keeps nothing on screen; with the record cleared no scene change brings it back.
    m.RemoveFollower(false);
    EXPECT_FALSE(lulu.gameObject()->ActiveSelf());
    EXPECT_EQ(VelmoMainManager::CurrentSessionData()->currentFollower, FollowerType::Lulu);
    m.RemoveFollower(true);
    EXPECT_FALSE(VelmoMainManager::CurrentSessionData()->currentFollower);
}

TEST(Follower, FollowerIfAsksTheScreenOrTheRecord) {
    CompanionRig rig;
    FollowerManager& m = rig.Followers();
    struct Case {
        const char* what;
        std::function<void()> setUp;
        std::vector<const char*> said;
    } cases[] = {
        {"nobody shown", [] {}, {"shown: not Lulu", "shown: nobody", "record: not Lulu"}},
        {"Lulu shown",
         [&] { m.ShowFollower(FollowerType::Lulu, nullptr, Vec3{}, true); },
         {"shown: Lulu", "shown: somebody", "record: Lulu"}},
        {"hidden by a scene change, the record kept",
         [&] { m.RemoveFollower(false); },
         {"shown: not Lulu", "shown: nobody", "record: Lulu"}},
    };
    for (const Case& c : cases) {
        c.setUp();
        LogCapture::Clear();
        for (const char* block : {"IsLulu", "IsNobody", "RecordLulu"})
            rig.Run(block);
        for (const char* line : c.said)
            EXPECT_TRUE(LogCapture::Contains(line)) << c.what << ": " << line;
    }
}

NPCController& Npc(CompanionRig& rig) {
    return *rig.Get("Npc").GetComponent<NPCController>();
}

TEST(Npc, RelativePointsBecomeAbsoluteOnceAndThePatrolRestsAtEach) {
    CompanionRig rig;
    rig.Run("Patrol"); // [-1, 1] relative to x 5, then patrolling
    NPCController& npc = Npc(rig);
    EXPECT_EQ(npc.patrollingPos, (std::vector<float>{4, 6}));
    EXPECT_FALSE(npc.patrolingPosIsRelative);
    npc.SetPatrolling(false);
    npc.SetPatrolling(true);
    EXPECT_EQ(npc.patrollingPos, (std::vector<float>{4, 6})) << "turning it off and on keeps the points";

    rig.StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(rig.X("Npc"), 4) << "arrived, not a step past";
    EXPECT_TRUE(npc.IsWaiting());
    EXPECT_TRUE(npc.IsFacingLeft());
    rig.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(rig.X("Npc"), 4) << "resting";
    rig.StepSeconds(1.5f);
    EXPECT_GT(rig.X("Npc"), 4.5f);
    EXPECT_FALSE(npc.IsFacingLeft());

    npc.SetPaused(true);
    const float x = rig.X("Npc");
    rig.StepSeconds(1);
    EXPECT_FLOAT_EQ(rig.X("Npc"), x);
    npc.SetPaused(false);
    rig.StepSeconds(0.8f);
    EXPECT_FLOAT_EQ(rig.X("Npc"), 6);
    EXPECT_TRUE(npc.IsWaiting());
}

TEST(Npc, FaultyPatrolsStayCalm) {
    struct Case {
        const char* what;
        std::vector<float> points;
        float wait;
        float seconds;
        float low, high; // where it is after that time
    } cases[] = {
        {"a single point: walks there and rests there, no jitter", {6}, 0.5f, 5, 6, 6},
        {"a rest of 0 still ends: there and back again", {6, 7}, 0, 2.2f, 6.5f, 6.95f},
        {"a negative rest too", {6, 7}, -1, 2.2f, 6.5f, 6.95f},
        {"no points: nothing happens", {}, 0.5f, 2, 5, 5},
    };
    for (const Case& c : cases) {
        CompanionRig rig;
        NPCController& npc = Npc(rig);
        npc.waitDelay = c.wait;
        npc.SetPatrollingPosition(c.points, false);
        npc.SetPatrolling(true);
        rig.StepSeconds(c.seconds);
        EXPECT_GE(rig.X("Npc"), c.low) << c.what;
        EXPECT_LE(rig.X("Npc"), c.high) << c.what;
        for (int i = 0; i < 100 && c.points.size() == 1; ++i) {
            rig.Step();
            ASSERT_FLOAT_EQ(rig.X("Npc"), 6) << c.what << ", frame " << i;
        }
    }
}

} // namespace
} // namespace velmo::test
