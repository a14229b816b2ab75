// Scripted walks of the player and the player commands, through the real engine.
#include "game/core/WriterPause.h"
#include "game/world/WorldTestSupport.h"

#include "engine/core/LogCapture.h"
#include "engine/flow/Flowchart.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/InteractableObject.h"
#include "game/world/PlayerAutomatedController.h"

#include <cmath>
#include <optional>

namespace velmo::test {
namespace {

using Facing = PlayerAutomatedController::SetFacing;
using Dir = PlayerController::Direction;

// The returned controller belongs to the current player, so the reference must not be kept beyond
// the rig.
PlayerAutomatedController& Walker(WorldRig& rig) {
    return *rig.Player().AutomatedController();
}

// A walk takes 0.35 s before it sets off, whether or not the player has to turn, then distance
// over walk speed, then 0.35 s more if a final turn is needed. Two units take 2 / 1.0 = 2.0 s as
// Zuzu and 2 / 1.25 = 1.6 s as Zizo; going behind and facing back takes 0.35 + 2.0 + 0.35 = 2.7 s.
TEST(WorldScriptedWalk, TimelineByCharacterDistanceAndTurns) {
    struct Case {
        const char* name;
        bool zizo;
        float dx;
        Facing facing;
        float seconds;
        Dir endFacing;
    };
    const Case cases[] = {
        {"2 units as Zuzu", false, 2, Facing::SameAsPrevious, 0.35f + 2.0f, Dir::Right},
        {"2 units as Zizo", true, 2, Facing::SameAsPrevious, 0.35f + 1.6f, Dir::Right},
        {"behind, then face back", false, -2, Facing::Right, 0.35f + 2.0f + 0.35f, Dir::Right},
        {"behind, keep facing", false, -2, Facing::SameAsPrevious, 0.35f + 2.0f, Dir::Left},
        {"too close to walk, final turn only", false, 0.05f, Facing::Left, 0.35f, Dir::Left},
        {"too close to walk, no turn", false, 0.04f, Facing::SameAsPrevious, 0.0f, Dir::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorldRig rig("Room");
        rig.Find("Wall")->transform.SetPosition({100, 0, 0});
        if (c.zizo) rig.Player().SetAnimationToZizo();
        rig.Step(2);
        const double start = Time::time;
        // Empty until the callback runs, so it serves both as the finish time and as the flag that
        // ends the loop below.
        std::optional<double> done;
        int calls = 0;
        Walker(rig).MovePlayerTo(c.dx, c.facing, [&] {
            done = Time::time;
            ++calls;
        });
        // At most 200 frames, or 4 s, against 2.7 s for the longest case. A walk that never
        // reports then fails the test instead of hanging it.
        for (int i = 0; i < 200 && !done; ++i)
            rig.Step();
        ASSERT_TRUE(done);
        EXPECT_NEAR(*done - start, c.seconds, 0.03);
        EXPECT_EQ(calls, 1);
        // The comparison is strict, so a distance equal to the margin counts as too close and the
        // player stays at 0.
        const bool walked = std::fabs(c.dx) > PlayerAutomatedController::PLAYER_DESTINATION_MARGIN_TO_WALK;
        EXPECT_FLOAT_EQ(rig.X(), walked ? c.dx : 0.0f);
        EXPECT_EQ(rig.Player().CurrentDirection(), c.endFacing);
        EXPECT_FALSE(Walker(rig).Enabled());
    }
}

// One unit takes about 0.35 + 1.0 s, so a walk begun on frame 2 ends near frame 70. The first
// press, on frames 20 to 30, falls inside it and the second, on frame 90, after it.
TEST(WorldScriptedWalk, InputAndWriterWaitForTheWalk) {
    // Left is pressed during the walk, and again after it.
    WorldRig rig("Room", "20 key Left down\n30 key Left up\n90 key Left down\n");
    rig.Find("Wall")->transform.SetPosition({100, 0, 0});
    rig.Step(2);
    bool done = false;
    Walker(rig).MovePlayerTo(1, Facing::SameAsPrevious, [&] { done = true; });
    EXPECT_TRUE(Walker(rig).Enabled());
    EXPECT_TRUE(WriterPause::IsPaused());
    EXPECT_FALSE(rig.Player().IsReadyToInteract());
    rig.StepTo(40);
    EXPECT_EQ(rig.Player().State(), PlayerController::CharacterState::Idle) << "input ignored";
    EXPECT_EQ(rig.Player().CurrentDirection(), Dir::Right);
    EXPECT_FLOAT_EQ(rig.VelocityX(), 0.0f) << "the tween moves the player, not its body";
    while (!done)
        rig.Step();
    EXPECT_FALSE(WriterPause::IsPaused());
    EXPECT_TRUE(rig.Player().IsReadyToInteract());
    // Guards the timing the script relies on: if the walk lasted until frame 90, the second press
    // would no longer test input after a walk.
    EXPECT_LT(Time::frameCount, 90);
    rig.StepTo(90);
    EXPECT_EQ(rig.Player().State(), PlayerController::CharacterState::WalkTurn) << "keys count again";
}

// Starting a walk while another runs must settle the first completely: its callback runs once, its
// tween stops and its pause is not left behind.
TEST(WorldScriptedWalk, ANewWalkReleasesTheOldOneAndStopsItsTween) {
    WorldRig rig("Room");
    rig.Find("Wall")->transform.SetPosition({100, 0, 0});
    rig.Step(2);
    int first = 0, second = 0;
    Walker(rig).MovePlayerTo(2, Facing::SameAsPrevious, [&] { ++first; });
    rig.StepSeconds(1.0f);
    const float switchedAt = rig.X();
    EXPECT_GT(switchedAt, 0.3f);
    // The new target is the spot where the player already stands, so this order only turns and
    // starts no tween. Any movement after it could come only from the old one.
    Walker(rig).MovePlayerTo(switchedAt, Facing::Left, [&] { ++second; });
    EXPECT_EQ(first, 1) << "the old walk's waiter goes on at once";
    rig.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(rig.X(), switchedAt) << "the old tween no longer moves the player";
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(rig.Player().CurrentDirection(), Dir::Left);
    EXPECT_FALSE(WriterPause::IsPaused());
}

// Both ways of breaking off must run the callback, switch the controller off and lift the pause at
// once, before another frame runs.
TEST(WorldScriptedWalk, StoppingOrDeactivatingMidWalkGivesEverythingBack) {
    for (bool deactivate : {false, true}) {
        SCOPED_TRACE(deactivate ? "player deactivated" : "walk stopped");
        WorldRig rig("Room");
        rig.Find("Wall")->transform.SetPosition({100, 0, 0});
        rig.Step(2);
        int calls = 0;
        Walker(rig).MovePlayerTo(2, Facing::SameAsPrevious, [&] { ++calls; });
        rig.StepSeconds(1.0f);
        if (deactivate)
            rig.Player().SetActive(false);
        else
            Walker(rig).StopLastCoroutine();
        const float x = rig.X();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(Walker(rig).Enabled());
        EXPECT_FALSE(WriterPause::IsPaused());
        if (deactivate) rig.Player().SetActive(true);
        // The walk had about 1.35 s left, so 1.5 s would bring any leftover tween or second
        // callback to light. The player is active again by then, so inactivity cannot hide it.
        rig.StepSeconds(1.5f);
        EXPECT_FLOAT_EQ(rig.X(), x);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(rig.Player().IsReadyToInteract());
    }
}

// No frame runs between each order and its check, so the callback has to come before the call
// returns. Script commands waiting on an inactive player would otherwise never go on.
TEST(WorldScriptedWalk, AnInactivePlayerCompletesAtOnce) {
    WorldRig rig("Hall");
    rig.Step(2);
    auto* sign = rig.Find("Sign")->GetComponent<InteractableObject>();
    PlayerAutomatedController& walker = Walker(rig);
    rig.Player().SetActive(false);
    int calls = 0;
    walker.MovePlayerToInteractTo(*sign, true, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    walker.MovePlayerTo(3, Facing::Left, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(WriterPause::IsPaused());
}

// Holds are kept by owner and not counted: A holds twice and a single release frees it, while B's
// hold still stands.
TEST(WorldWriterPause, EachOwnerHoldsItsOwnPause) {
    WorldRig rig("Room");
    GameObject* a = rig.te->Scenes().CreateGameObject("A");
    GameObject* b = rig.te->Scenes().CreateGameObject("B");
    WriterPause::Hold(a);
    WriterPause::Hold(a);
    WriterPause::Hold(b);
    WriterPause::Release(a);
    EXPECT_TRUE(WriterPause::IsPaused()) << "A cannot clear B's pause";
    EXPECT_FALSE(WriterPause::IsHeldBy(a));
    // A holds again while B is destroyed. Once A lets go, a pause that remained could only be the
    // one left by B.
    WriterPause::Hold(a);
    rig.te->engine().Destroy(b);
    rig.Step();
    WriterPause::Release(a);
    EXPECT_FALSE(WriterPause::IsPaused()) << "a destroyed owner holds nothing";
}

TEST(WorldPlayerCommands, CommandsActOnThePlayerAndGoOn) {
    WorldRig rig("Commands");
    rig.Step(2);
    PlayerController& p = rig.Player();
    // Also expects that the broadcast was received, so a misspelt message fails here and not in a
    // later check.
    auto send = [&](const char* m) { EXPECT_TRUE(Flowchart::BroadcastMessage(m)) << m; };

    send("Anim");
    EXPECT_EQ(p.Anim()->CurrentStateName(), "talk");
    rig.StepSeconds(0.3f);
    // The command waits for its animation: not done after 0.3 s, done after 0.6 s. The next one
    // goes on at once, so its log line is there without a frame in between.
    EXPECT_FALSE(LogCapture::Contains("anim done"));
    rig.StepSeconds(0.3f);
    EXPECT_TRUE(LogCapture::Contains("anim done"));

    send("AnimString");
    EXPECT_EQ(p.Anim()->CurrentStateName(), "walkTurn");
    EXPECT_TRUE(LogCapture::Contains("string anim done"));

    // Animated facing goes on after 0.2 s; the marker is to the left, so the player turns.
    send("Face");
    EXPECT_EQ(p.State(), PlayerController::CharacterState::WalkTurn);
    rig.StepSeconds(0.1f);
    EXPECT_FALSE(LogCapture::Contains("faced"));
    // 5 frames and then 7 make 0.24 s, just past the 0.2 s wait. Five more bring it to 0.34 s, by
    // which time the turn itself has ended.
    rig.StepSeconds(0.14f);
    EXPECT_TRUE(LogCapture::Contains("faced"));
    rig.Step(5);
    EXPECT_EQ(p.CurrentDirection(), Dir::Left);

    GameObject* hat = rig.te->Scenes().CreateGameObject("Hat", p.gameObject());
    // The three channels differ from each other and from white, so the check on blue would notice
    // a command that replaced the colour and not just its alpha.
    hat->AddComponent<SpriteRenderer>()->color = Color{0.2f, 0.4f, 0.6f, 1};
    send("Opacity");
    EXPECT_FLOAT_EQ(p.Renderer()->color.a, 0.5f);
    EXPECT_FLOAT_EQ(hat->GetComponent<SpriteRenderer>()->color.a, 0.5f);
    EXPECT_FLOAT_EQ(hat->GetComponent<SpriteRenderer>()->color.b, 0.6f) << "colours kept";

    send("Sides");
    EXPECT_FALSE(p.enableMoveLeft);
    EXPECT_TRUE(p.enableMoveRight);

    send("Zizo");
    EXPECT_EQ(p.gameObject()->name, "Zizo");
    // Works only after the switch above, because comfortingIdle exists in Zizo's set of clips and
    // not in Zuzu's.
    send("AnimZizo");
    EXPECT_EQ(p.Anim()->CurrentStateName(), "comfortingIdle");

    send("Control");
    EXPECT_FALSE(p.getControllable());

    // Empty references warn and go on.
    send("Empty");
    EXPECT_TRUE(LogCapture::Contains("went on"));
    EXPECT_TRUE(LogCapture::Contains("no interactable object to walk to"));

    send("Hide");
    EXPECT_FALSE(p.gameObject()->ActiveSelf());
}

} // namespace
} // namespace velmo::test
