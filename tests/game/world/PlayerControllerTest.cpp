// The player's walk/run machine, driven by scripted keys through the real engine.
#include "game/core/GlobalFlowchart.h"
#include "game/core/VelmoMainManager.h"
#include "game/world/WorldTestSupport.h"
#include "support/ServiceFakes.h"

#include "engine/core/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/Surface.h"

#include <optional>
#include <vector>

namespace velmo::test {
namespace {

using State = PlayerController::CharacterState;
using Dir = PlayerController::Direction;

// Each case gets its own rig, so no latched key or tap time carries over from the case before. The
// two tap cases sit well clear of the 0.16 s limit: released at frame 4 and pressed again at frame
// 8 is 0.08 s, while pressed again at frame 14 is 0.20 s.
TEST(WorldPlayerInput, KeyLatchDoubleTapAndRunInput) {
    struct Case {
        const char* name;
        const char* script;
        int frame;
        // Compared in every case, so an empty value claims that no direction is latched. The two
        // optional flags below differ: left empty, they are not checked at all.
        std::optional<Dir> key;
        std::optional<bool> doubleTap;
        std::optional<bool> runInput;
        bool noLeft = false;
        bool zizo = false;
    };
    const Case cases[] = {
        {"right pressed over a held left", "2 key Left down\n4 key Right down\n", 5, Dir::Right, {}, {}},
        {"released right hands back to left",
         "2 key Left down\n4 key Right down\n6 key Right up\n",
         7,
         Dir::Left,
         {},
         {}},
        {"refused left press", "2 key Left down\n", 3, std::nullopt, {}, {}, true},
        {"refused left does not take over",
         "2 key Left down\n3 key Right down\n5 key Right up\n",
         6,
         std::nullopt,
         {},
         {},
         true},
        {"tap again inside 0.16 s runs", "2 key Right down\n4 key Right up\n8 key Right down\n", 9,
         Dir::Right, true, true},
        {"tap again after 0.16 s walks", "2 key Right down\n4 key Right up\n14 key Right down\n", 15,
         Dir::Right, false, false},
        {"double tap ends with the keys",
         "2 key Right down\n4 key Right up\n8 key Right down\n12 key Right up\n",
         13,
         std::nullopt,
         false,
         {}},
        {"double tap lasts while the other side is held",
         "2 key Right down\n4 key Right up\n8 key Right down\n10 key Left down\n12 key Right up\n",
         13,
         Dir::Left,
         true,
         {}},
        {"run key", "2 key Left Shift down\n", 3, std::nullopt, false, true},
        {"Zizo cannot run", "2 key Left Shift down\n2 key Right down\n4 key Right up\n6 key Right down\n", 7,
         Dir::Right, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorldRig rig("Room", c.script);
        rig.Find("Wall")->transform.SetPosition({100, 0, 0});
        // The refusal and the character are set before the first frame, because the scripted keys
        // go down from frame 2 and the press itself has to meet them.
        if (c.noLeft) rig.Player().SetEnableMoveLeftRight(false, true);
        if (c.zizo) rig.Player().SetAnimationToZizo();
        rig.StepTo(c.frame);
        PlayerController& p = rig.Player();
        EXPECT_EQ(p.currentDirectionKey, c.key);
        if (c.doubleTap) {
            EXPECT_EQ(p.doubleTapIsDown, *c.doubleTap);
        }
        if (c.runInput) {
            EXPECT_EQ(p.RunInput(), *c.runInput);
        }
    }
}

// Covers the walk from the key press to the halt. The halt must come from the obstacle alone,
// since Right is never released in the script.
TEST(WorldPlayerRun, WalksAtOneUnitASecondAndStopsInIdleBeforeAnObstacle) {
    WorldRig rig("Room", "2 key Right down\n");
    rig.StepTo(2);
    EXPECT_EQ(rig.Player().State(), State::Walk);
    rig.Step(50); // one second of motion
    // 50 frames of 0.02 s at 1 unit a second give 1.0. The tolerance of 0.03 is one and a half
    // frames of travel, so it does not matter on which frame the motion began.
    EXPECT_NEAR(rig.X(), 1.0f, 0.03f);
    EXPECT_FLOAT_EQ(rig.VelocityX(), 1.0f);
    // Another 3 s would carry a free player to about x = 4, well past the wall, so the position
    // read next is where the obstacle stopped the walk.
    rig.Step(150);
    const float stopped = rig.X();
    EXPECT_EQ(rig.Player().State(), State::Idle);
    EXPECT_EQ(rig.Player().currentDirectionKey, Dir::Right) << "the key is still held";
    EXPECT_GT(stopped, 2.5f);
    // 2.9 is the wall's near face and 0.25 half the width of the player's box, so the centre has
    // to stop short of 2.65.
    EXPECT_LT(stopped, 2.9f - 0.25f) << "the player's own box stays clear of the wall";
    rig.Step(20);
    EXPECT_FLOAT_EQ(rig.X(), stopped);
    EXPECT_FLOAT_EQ(rig.VelocityX(), 0.0f);
}

// The second press comes 0.08 s after the release, so it counts as a double tap and the player
// runs without the run key.
TEST(WorldPlayerRun, DoubleTapRunsUpToTopSpeed) {
    WorldRig rig("Room", "2 key Right down\n4 key Right up\n8 key Right down\n");
    rig.StepTo(8);
    EXPECT_EQ(rig.Player().State(), State::Run);
    // Speed rises by 40 units a second each second: one frame adds 0.8 and gives 1.8. A second
    // frame would give 2.6, which is held at the top speed of 2.5, so the five frames below are
    // more than enough.
    EXPECT_FLOAT_EQ(rig.Player().currentSpeed, 1.0f + 40 * WorldRig::DT) << "from walk speed, plus one frame";
    rig.Step(5);
    EXPECT_FLOAT_EQ(rig.Player().currentSpeed, 2.5f);
    const float x = rig.X();
    rig.Step(10);
    // Ten frames at top speed cover 0.5 units. The start position is read only after the speed has
    // settled, so the acceleration does not enter the sum.
    EXPECT_NEAR(rig.X() - x, 2.5f * 10 * WorldRig::DT, 1e-4f);
}

// The scripts turn the time limits into frames. Right held from 2 to 12 is a run of 0.2 s, below
// the 0.4 s that earns a brake, and from 2 to 30 it is 0.56 s. Pressing ahead again 4 frames later
// is 0.08 s, inside the 0.18 s window; 18 frames later is 0.36 s, outside it. Where a second press
// follows, Shift is released together with Right, so a renewed run can come only from the window
// and not from the run key.
TEST(WorldPlayerRun, StopsBrakesAndRunsAgain) {
    struct Case {
        const char* name;
        const char* script;
        // The state is read at the end of this frame, often the very one on which the last key
        // changes, so those transitions must happen on the frame of the key and not one later.
        int checkFrame;
        State expected;
    };
    // Running with the run key from frame 2; frames are 0.02 s.
    const Case cases[] = {
        {"a run shorter than 0.4 s stops at once",
         "2 key Left Shift down\n2 key Right down\n12 key Right up\n", 12, State::Idle},
        {"a longer run brakes", "2 key Left Shift down\n2 key Right down\n30 key Right up\n", 30,
         State::Brake},
        {"the brake clip's end goes idle", "2 key Left Shift down\n2 key Right down\n30 key Right up\n", 47,
         State::Idle},
        {"ahead again inside 0.18 s of the brake runs",
         "2 key Left Shift down\n2 key Right down\n30 key Right up\n30 key Left Shift up\n34 key Right "
         "down\n",
         34, State::Run},
        {"ahead again inside 0.18 s of a stop runs",
         "2 key Left Shift down\n2 key Right down\n12 key Right up\n12 key Left Shift up\n16 key Right "
         "down\n",
         16, State::Run},
        {"ahead again later walks",
         "2 key Left Shift down\n2 key Right down\n12 key Right up\n12 key Left Shift up\n30 key Right "
         "down\n",
         30, State::Walk},
        {"back during a run turns while running",
         "2 key Left Shift down\n2 key Right down\n20 key Left down\n", 20, State::RunTurn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorldRig rig("Room", c.script);
        rig.Find("Wall")->transform.SetPosition({100, 0, 0});
        rig.StepTo(c.checkFrame);
        EXPECT_EQ(rig.Player().State(), c.expected) << EnumName(rig.Player().State());
        if (c.expected == State::Brake) {
            EXPECT_FLOAT_EQ(rig.VelocityX(), 0.4f) << "a brake slides on";
        }
    }
}

// A turn has its own state, and the facing changes only when it finishes. Each block below ends or
// misses a turn in another way and checks both the state and the facing, since either could be
// right while the other is wrong.
TEST(WorldPlayerTurn, TurnsFlipAtTheClipsEventOrCancel) {
    {
        WorldRig rig("Room", "2 key Left down\n");
        rig.StepTo(3);
        EXPECT_EQ(rig.Player().State(), State::WalkTurn);
        EXPECT_EQ(rig.Player().CurrentDirection(), Dir::Right) << "not flipped before the clip ends";
        EXPECT_FLOAT_EQ(rig.VelocityX(), 0.0f);
        // 15 more frames are 0.3 s, enough for the turn clip to finish. Left is still held, so the
        // turn passes straight into a walk to the left.
        rig.Step(15);
        EXPECT_EQ(rig.Player().State(), State::Walk);
        EXPECT_EQ(rig.Player().CurrentDirection(), Dir::Left);
        EXPECT_FLOAT_EQ(rig.VelocityX(), -1.0f);
    }
    {
        // Pressing back to the side it still faces cancels the turn without flipping.
        WorldRig rig("Room", "2 key Left down\n4 key Left up\n4 key Right down\n");
        // On frame 4 Left goes up and Right goes down together. The cancelled turn is seen as Idle
        // on that same frame; the script holds Right, but the walk has not started yet.
        rig.StepTo(4);
        EXPECT_EQ(rig.Player().State(), State::Idle);
        EXPECT_EQ(rig.Player().CurrentDirection(), Dir::Right);
    }
    {
        // Zizo's turn clip carries no FinishTurn: the turn still ends at the clip's end.
        WorldRig rig("Room", "2 key Left down\n");
        rig.Player().SetAnimationToZizo();
        rig.Step(20);
        EXPECT_EQ(rig.Player().State(), State::Walk);
        EXPECT_EQ(rig.Player().CurrentDirection(), Dir::Left);
    }
    {
        // FinishTurn outside a turn (a late event) changes nothing.
        WorldRig rig("Room");
        rig.Step(2);
        // Called by hand while the player is idle, in place of an animation event that arrives
        // after its turn is over.
        rig.Player().FinishTurn();
        EXPECT_EQ(rig.Player().CurrentDirection(), Dir::Right);
        EXPECT_EQ(rig.Player().State(), State::Idle);
    }
}

TEST(WorldPlayerTurn, TheFirstStepWaitsForTheClipsReadySignal) {
    // Zizo's walk clip signals SetReadyToMove at 0.25 s.
    WorldRig rig("Room", "2 key Right down\n");
    rig.Player().SetAnimationToZizo();
    // Frame 10 is 8 frames, or 0.16 s, after the press: the state is already Walk, but the signal
    // has not come and the player has not moved. Frame 16 is 0.28 s after it, just past the
    // signal.
    rig.StepTo(10);
    EXPECT_EQ(rig.Player().State(), State::Walk);
    EXPECT_FLOAT_EQ(rig.X(), 0.0f);
    rig.StepTo(16);
    EXPECT_FLOAT_EQ(rig.VelocityX(), 1.25f) << "Zizo's walk speed";
}

// The wall is moved to x = 0.4 before any frame runs, so it already stands beside the player when
// the key goes down on frame 3.
TEST(WorldPlayerProbes, ABlockedSideRefusesMotionButNotTurningAway) {
    {
        WorldRig rig("Room", "3 key Right down\n");
        rig.Find("Wall")->transform.SetPosition({0.4f, 0.5f, 0});
        rig.StepTo(10);
        EXPECT_TRUE(rig.Player().colliderRight->hitObstacle);
        EXPECT_EQ(rig.Player().State(), State::Idle);
        EXPECT_FLOAT_EQ(rig.X(), 0.0f);
    }
    {
        WorldRig rig("Room", "3 key Left down\n");
        rig.Find("Wall")->transform.SetPosition({0.4f, 0.5f, 0});
        // 22 frames after the press leave room for the turn and the first steps to the left. The
        // wall on the right must not hold back a player who is leaving it.
        rig.StepTo(25);
        EXPECT_EQ(rig.Player().State(), State::Walk);
        EXPECT_LT(rig.X(), 0.0f);
    }
    // Sliding states slide on at their speed whatever the probes say, but only up to the wall: the wall
    // (0.3 to 0.5) starts 0.05 beyond the player's box.
    for (State sliding : {State::Brake, State::RunTurn}) {
        for (bool blocked : {true, false}) {
            SCOPED_TRACE(std::string(EnumName(sliding)) + (blocked ? " blocked" : " free"));
            // A run-turn waits for its clip while the key is back; a brake needs no key.
            WorldRig rig("Room", sliding == State::RunTurn ? "1 key Left down\n" : "");
            rig.Find("Wall")->transform.SetPosition({blocked ? 0.4f : 100.0f, 0.5f, 0});
            rig.Step(2);
            // The state is forced, so the slide can be tested without first running up to speed.
            // The flag set next stands in for the clip's ready signal, without which a player may
            // not move.
            rig.Player().ChangeState(sliding);
            rig.Player().readyToMove = true;
            rig.Step();
            EXPECT_FLOAT_EQ(rig.VelocityX(), 0.4f);
            // Nine frames have run since the state change but the free distance counts eight,
            // because the first frame only sets the speed. That is 0.4 * 8 * 0.02 = 0.064, more
            // than the 0.05 gap, so the blocked run really does reach the wall.
            rig.Step(8);
            EXPECT_EQ(rig.Player().State(), sliding);
            if (blocked)
                EXPECT_NEAR(rig.X(), 0.05f, 1e-5f) << "the box meets the wall and goes no further";
            else
                EXPECT_NEAR(rig.X(), 0.4f * 8 * WorldRig::DT, 1e-4f);
        }
    }
}

// Picks are taken directly from the player without running frames, so the choice is tested apart
// from the idle timer and the clips. Variant 0 is idleB; the others are idleC and idleD.
TEST(WorldPlayerIdle, VariantsAlternateUnlessTheBookAllowsIdleB) {
    WorldRig rig("Room");
    PlayerController& p = rig.Player();
    std::vector<int> picks;
    for (int i = 0; i < 8; ++i)
        picks.push_back(p.PickIdleVariant());
    for (size_t i = 0; i < picks.size(); ++i) {
        EXPECT_NE(picks[i], 0) << "no idleB without the book";
        // With 0 ruled out and no repeats allowed, two variants can only alternate, and eight
        // picks show it.
        if (i > 0) {
            EXPECT_NE(picks[i], picks[i - 1]) << "idleC and idleD never repeat";
        }
    }

    Variable* book = GlobalFlowchart::GetFlowchart()->GetVariable(PlayerController::MAGIC_BOOK_VARIABLE);
    ASSERT_TRUE(book);
    book->SetValue(true);
    // A fixed seed makes the 200 picks the same on every run. Without it the check for a repeated
    // idleB would depend on chance.
    Random::Seed(7);
    picks.clear();
    for (int i = 0; i < 200; ++i)
        picks.push_back(p.PickIdleVariant());
    bool bRepeated = false;
    for (size_t i = 1; i < picks.size(); ++i) {
        // The ban on repeats covers only idleC and idleD, so a pick of 0 is left out here and
        // counted by the line below.
        if (picks[i] != 0) {
            EXPECT_NE(picks[i], picks[i - 1]);
        }
        bRepeated |= picks[i] == 0 && picks[i - 1] == 0;
    }
    EXPECT_TRUE(bRepeated) << "idleB may follow itself";

    // After 11 s of idling a variant plays once; the count then stops.
    book->SetValue(false);
    // 11.1 s come to 555 frames, just past the 11 s mark, so the variant has started and is still
    // the current state when it is read.
    rig.StepSeconds(11.1f);
    const std::string state = p.Anim()->CurrentStateName();
    EXPECT_TRUE(state == "idleC" || state == "idleD") << state;
    // -1 marks a stopped count. A timer that merely started again from zero would let further
    // variants follow.
    EXPECT_FLOAT_EQ(p.idleTimer, -1.0f);
}

// Replaces the audio service with one that records each footstep, then calls stepSound directly so
// that no walk clip has to reach its event.
TEST(WorldPlayerGround, FootstepsCarryTheSurfaceParameter) {
    WorldRig rig("Room");
    std::vector<FootstepSound> steps;
    struct Steps : NullAudio {
        // A class declared inside a function cannot use that function's local variables, so the
        // list is handed over through this pointer, which must be set before the first step
        // sounds.
        std::vector<FootstepSound>* heard = nullptr;
        void PlayFootstep(const FootstepSound& s) override { heard->push_back(s); }
    } audio;
    audio.heard = &steps;
    // Declared after the audio object and therefore destroyed before it, so the registration never
    // outlives the service it refers to.
    Registered<AudioService> registered(audio);
    rig.Step(2);
    rig.Player().stepSound();
    EXPECT_TRUE(steps.empty()) << "no footsteps before the first ground area";

    GameObject* puddle = rig.Find("Puddle");
    puddle->transform.SetPosition({0, 0, 0});
    Surface* surface = puddle->GetComponent<Surface>();
    using T = Surface::SurfaceType;
    const std::pair<T, float> table[] = {{T::Tile, 1},  {T::Grass, 2}, {T::Dirt, 2}, {T::Asphalt, 1},
                                         {T::Metal, 3}, {T::Wood, 4},  {T::Water, 6}};
    for (auto [type, value] : table) {
        surface->surfaceType = type;
        // The type changes while the player stands in the area. One frame lets the player pick it
        // up, with no need to leave and enter again.
        rig.Step();
        rig.Player().stepSound();
        // Stops the test on an empty list, since calling back() on an empty vector is undefined.
        ASSERT_FALSE(steps.empty());
        EXPECT_FLOAT_EQ(steps.back().surface, value) << EnumName(type);
        EXPECT_FLOAT_EQ(steps.back().onRun, 0.0f);
        EXPECT_FLOAT_EQ(steps.back().position.y, -1.0f) << "at the feet: y minus the scale";
    }
    rig.Player().ChangeState(State::Run);
    rig.Player().stepSound();
    EXPECT_FLOAT_EQ(steps.back().onRun, 1.0f);
    // Leaving the area keeps the last ground.
    puddle->transform.SetPosition({-20, 0, 0});
    rig.Step(2);
    // Water is the last row of the table, so it is the ground the player stood on before the area
    // moved away.
    EXPECT_EQ(rig.Player().currentSurface, T::Water);
}

// Rain gives water only while the weather is shown and its level is 1 or 2. Water underfoot gives
// it whatever the weather says.
TEST(WorldPlayerGround, RunParticlesComeFromWaterInRainOrOnWater) {
    struct Case {
        Surface::SurfaceType ground;
        bool weatherShown;
        int level;
        bool water;
    };
    using T = Surface::SurfaceType;
    const Case cases[] = {
        {T::Grass, true, 0, false}, {T::Grass, true, 1, true},  {T::Grass, true, 2, true},
        {T::Grass, true, 3, false}, {T::Grass, true, 4, false}, {T::Grass, false, 2, false},
        {T::Water, true, 0, true},  {T::Water, false, 4, true},
    };
    WorldRig rig("Room");
    PlayerController& p = rig.Player();
    // Weather and registration are held by pointers so that the registration can be dropped
    // halfway through the test, before the particle counts.
    auto weather = std::make_unique<NullWeather>();
    auto registered = std::make_unique<Registered<WeatherService>>(*weather);
    for (const Case& c : cases) {
        // The answer the weather service gives is the one the player sees.
        weather->shown = c.weatherShown;
        weather->level = c.level;
        p.currentSurface = c.ground;
        // Compares addresses: the player has to hand out one of its own two particle sets, not a
        // copy or a lookalike.
        EXPECT_EQ(&p.CurrentParticle(), c.water ? &p.waterParticle : &p.dustParticle)
            << EnumName(c.ground) << " level " << c.level << " shown " << c.weatherShown;
    }
    // Steps puff on the facing side, the run's end behind it; both only once the run has lasted.
    registered.reset();
    p.currentSurface = T::Tile;
    // At 0.2 s the end puff is already given but the step puff is not, so the two do not share one
    // threshold. At 0.5 s the step puff comes as well.
    p.runTimer = 0.2f;
    p.EmitRunParticle();
    p.EmitRunEndParticle();
    EXPECT_EQ(p.dustParticle.stepRight->ParticleCount(), 0);
    EXPECT_EQ(p.dustParticle.endLeft->ParticleCount(), 1);
    p.runTimer = 0.5f;
    p.EmitRunParticle();
    EXPECT_EQ(p.dustParticle.stepRight->ParticleCount(), 1);
    EXPECT_EQ(p.dustParticle.stepLeft->ParticleCount(), 0);
}

// Switching character changes name, walk speed, the right to run and the set of clips together,
// and ResetPlayer has to restore all of them.
TEST(WorldPlayer, CharacterSwitchAndControlHooks) {
    WorldRig rig("Room");
    PlayerController& p = rig.Player();
    p.SetAnimationToZizo();
    EXPECT_EQ(p.gameObject()->name, "Zizo");
    EXPECT_FLOAT_EQ(p.SpeedWalk(), 1.25f);
    EXPECT_FALSE(p.ableRun);
    EXPECT_TRUE(p.Anim()->HasState("comfortingIdle"));
    // Both sides are switched off first, so the check after the reset shows that it turns them on
    // again and not that they were never touched.
    p.SetEnableMoveLeftRight(false, false);
    p.ResetPlayer();
    EXPECT_EQ(p.gameObject()->name, "Zuzu");
    EXPECT_FLOAT_EQ(p.SpeedWalk(), 1.0f);
    EXPECT_TRUE(p.ableRun && p.enableMoveLeft && p.enableMoveRight);
    EXPECT_FALSE(p.Anim()->HasState("comfortingIdle"));

    // The game state manager reaches the player through its hook.
    VelmoMainManager::SetPlayerControl(false);
    EXPECT_FALSE(p.getControllable());
    p.toggleControllable();
    EXPECT_TRUE(p.getControllable());
    // A second player in a later scene removes itself; the first stays the player.
    rig.te->Scenes().LoadScene("Hall");
    // The surplus player goes only as the frame runs, so the count is taken after it. Comparing
    // the instance with p then proves that the first player outlived the scene change.
    rig.Step();
    EXPECT_EQ(rig.te->Scenes().FindObjectsOfType<PlayerController>().size(), 1u);
    EXPECT_EQ(PlayerController::Instance(), &p);
}

} // namespace
} // namespace velmo::test
