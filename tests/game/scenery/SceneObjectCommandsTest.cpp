// Position tweens and the scene-object commands, run from a flowchart of the weather fixture: how long a
// move lasts, where each kind of position points, what a waiting block does when a move is cut short or
// cannot start, shakes, placing, facing, alpha and particles.
#include "support/TestEngine.h"

#include "engine/core/LogCapture.h"
#include "engine/flow/Flowchart.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/scenery/commands/TweenObjectPositionByDuration.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

struct Stage {
    TestEngine te{"weather"};
    Scene* scene = nullptr;
    Flowchart* flow = nullptr;
    Stage() {
        scene = te.Scenes().LoadScene("Tweens");
        te.Step();
        flow = scene->Find("Flow")->GetComponent<Flowchart>();
    }
    GameObject* Find(const char* path) const { return scene->Find(path); }
    Vec3 At(const char* path) const { return Find(path)->transform.Position(); }
    void Run(const char* block) { ASSERT_TRUE(flow->ExecuteBlock(block)) << block; }
    // Frames until the log holds the text (at most limit), or -1.
    int FramesUntil(const char* text, int limit) {
        for (int f = 0; f <= limit; ++f) {
            if (LogCapture::Contains(text)) return f;
            te.Step();
        }
        return -1;
    }
};

TEST(SceneryCommands, ABySpeedMoveLastsItsDistanceOverItsSpeedOnAStraightLine) {
    {
        Stage s;
        s.Run("BySpeed");
        s.te.Step(90); // half of the 3 s that 6 units at 2 units a second take
        EXPECT_NEAR(s.At("Mover").x, 3.0f, 0.05f) << "linear";
        const int rest = s.FramesUntil("by speed arrived", 200);
        EXPECT_NEAR(90 + rest, 180, 2);
        EXPECT_FLOAT_EQ(s.At("Mover").x, 6.0f);
    }
    Stage here; // one engine at a time
    here.Run("Here");
    EXPECT_LE(here.FramesUntil("here at once", 3), 1) << "a move to where it stands takes no time";
}

TEST(SceneryCommands, EachKindOfPositionPointsWhereItsReferenceStands) {
    Stage s;
    GameObject* mover = s.Find("Mover");
    GameObject* kid = s.Find("Parent/Kid");
    mover->transform.SetPosition({0.5f, 0.25f, 0.125f});
    using P = TweenObjectPositionBase::PositionType;
    struct Case {
        const char* what;
        P type;
        GameObject* o;
        Vec3 position;
        bool x, y, z, mirrorWithReference, local;
        Vec3 expected;
    };
    const Case cases[] = {
        {"only x moves",
         P::worldPosition,
         mover,
         {7, 8, 9},
         true,
         false,
         false,
         false,
         false,
         {7, 0.25f, 0.125f}},
        {"all axes", P::worldPosition, mover, {7, 8, 9}, true, true, true, false, false, {7, 8, 9}},
        {"beside the anchor",
         P::relativeToObject,
         mover,
         {2, 1, 0},
         true,
         true,
         false,
         false,
         false,
         {5, 5, 0.125f}},
        {"mirrored anchor: to its left",
         P::relativeToObject,
         mover,
         {2, 0, 0},
         true,
         false,
         false,
         true,
         false,
         {1, 0.25f, 0.125f}},
        // The player (the object tagged Player) faces left: 2 units to its left.
        {"player facing left",
         P::relativeToPlayer,
         mover,
         {2, 0, 0},
         true,
         false,
         false,
         true,
         false,
         {-1, 0.25f, 0.125f}},
        {"from itself",
         P::relativeToSelf,
         mover,
         {1, -1, 0},
         true,
         true,
         false,
         false,
         false,
         {1.5f, -0.75f, 0.125f}},
        {"from the camera",
         P::relativeToCamera,
         mover,
         {0, 1, 0},
         true,
         true,
         false,
         false,
         false,
         {-1, 3, 0.125f}},
        // A local target of a child is turned into the world through its parent (at 10, 5, scale 2).
        {"local to world", P::localPosition, kid, {3, 1, 0}, true, false, false, false, false, {16, 7, 0}},
        // In local space a world target is turned into the parent's coordinates.
        {"world to local", P::worldPosition, kid, {14, 9, 0}, true, true, false, false, true, {2, 2, 0}},
        {"local stays local", P::localPosition, kid, {3, 4, 0}, true, true, false, false, true, {3, 4, 0}},
    };
    for (const Case& c : cases) {
        TweenObjectPositionByDuration cmd;
        cmd.positionType = c.type;
        cmd.relativeToObject = Ref<GameObject>(s.Find("Anchor"));
        cmd.position = c.position;
        cmd.targetX = c.x;
        cmd.targetY = c.y;
        cmd.targetZ = c.z;
        cmd.relativeToTargetDirection = c.mirrorWithReference;
        cmd.animateInLocalSpace = c.local;
        const std::optional<Vec3> t = cmd.CalculateNewPosition(*c.o);
        ASSERT_TRUE(t) << c.what;
        EXPECT_NEAR(t->x, c.expected.x, 1e-4f) << c.what;
        EXPECT_NEAR(t->y, c.expected.y, 1e-4f) << c.what;
        EXPECT_NEAR(t->z, c.expected.z, 1e-4f) << c.what;
    }
}

TEST(SceneryCommands, AUIElementMovesOverTheSpotOfTheWorldItIsGiven) {
    Stage s;
    auto* canvas = s.Find("Canvas")->GetComponent<Canvas>();
    ASSERT_TRUE(canvas);
    // The camera stands at (-1, 2): first the view's centre, then 2 units right and 1 up of it.
    s.Run("MarkCentre");
    s.te.Step();
    const Vec3 centre = s.Find("Canvas/Marker")->transform.localPosition;
    s.Run("MarkOff");
    s.te.Step();
    const Vec3 off = s.Find("Canvas/Marker")->transform.localPosition;
    // 32 frame pixels a unit (a view 11.25 units high on 360 rows), in canvas units.
    const float scale = canvas->ScaleFactor();
    EXPECT_NEAR((off.x - centre.x) * scale, 64, 0.5f);
    EXPECT_NEAR((off.y - centre.y) * scale, 32, 0.5f);
    // An object on no canvas stays put, said in the log.
    s.Run("MarkNowhere");
    EXPECT_LE(s.FramesUntil("marker without canvas went on", 2), 1);
    EXPECT_TRUE(LogCapture::Contains("it is on no canvas that a camera shows; nothing moves"));
}

TEST(SceneryCommands, AMoveThatCannotStartSaysWhyAndLetsTheBlockGoOn) {
    struct Case {
        const char* block;
        const char* said;
        const char* after;
    };
    const Case cases[] = {
        {"Zero", "a speed of 0 moves nowhere; nothing moves", "speed zero went on"},
        {"NoObject", "no object to move; nothing moves", "no object went on"},
        {"NoReference", "no object to move relative to; nothing moves", "no reference went on"},
        {"Instant", nullptr, "placed at once"},
    };
    for (const Case& c : cases) {
        Stage s;
        s.Run(c.block);
        EXPECT_LE(s.FramesUntil(c.after, 2), 1) << c.block;
        if (c.said) {
            EXPECT_TRUE(LogCapture::Contains(c.said)) << c.block;
        }
    }
    Stage s;
    s.Run("Instant");
    EXPECT_FLOAT_EQ(s.At("Mover").x, 4.0f);
}

TEST(SceneryCommands, AWaitedMoveThatALaterMoveKillsReleasesItsBlock) {
    Stage s;
    s.Run("Long");
    s.te.Step(30);
    EXPECT_FALSE(LogCapture::Contains("long move released"));
    // Another flowchart's move of the same object stops the first where it is.
    s.Run("Cut");
    EXPECT_GE(s.FramesUntil("long move released", 3), 0);
    EXPECT_GE(s.FramesUntil("cutting move arrived", 40), 0);
    EXPECT_FLOAT_EQ(s.At("Mover").x, -2.0f);
}

TEST(SceneryCommands, APlayerMoveWithoutAPlayerSaysSoAndGoesOn) {
    Stage s;
    // The fixture's player is only tagged; the player's moves need its controller.
    s.Run("Walk");
    EXPECT_LE(s.FramesUntil("player walk started", 2), 1) << "the block did not wait";
    EXPECT_TRUE(LogCapture::Contains("no object to move; nothing moves"));
}

TEST(SceneryCommands, AShakeEndsExactlyWhereItStartedAndASecondOneFirstSnapsBack) {
    Stage s;
    GameObject* mover = s.Find("Mover");
    mover->transform.SetPosition({1, 2, 3});
    s.Run("Shake");
    s.te.Step(10);
    EXPECT_NE(s.At("Mover").x, 1.0f) << "shaking";
    s.Run("Shake");
    s.te.Step(10);
    s.te.Step(40);
    EXPECT_FALSE(Tweens::IsTweening(mover));
    EXPECT_EQ(s.At("Mover"), (Vec3{1, 2, 3}));
}

TEST(SceneryCommands, StopTweenObjectLeavesAMovingObjectWhereItIs) {
    Stage s;
    s.Run("Long");
    s.te.Step(60);
    s.Run("Stop");
    s.te.Step();
    const float x = s.At("Mover").x;
    EXPECT_GT(x, 0.5f);
    EXPECT_LT(x, 8.0f);
    s.te.Step(30);
    EXPECT_FLOAT_EQ(s.At("Mover").x, x);
    EXPECT_TRUE(LogCapture::Contains("long move released")) << "a stopped move lets its block go on";
}

TEST(SceneryCommands, PlacingFacingAndAlpha) {
    Stage s;
    s.Run("Place");
    s.te.Step();
    // Relative, only y: raised by 2 in the world, nothing else changed.
    EXPECT_EQ(s.At("Parent/Kid"), (Vec3{12, 9, 0}));
    s.Find("Mover")->transform.SetPosition({4, 4, 4});
    s.Run("PlaceNowhere");
    s.te.Step();
    EXPECT_EQ(s.At("Mover"), (Vec3{4, 4, 4})) << "no axis enabled";

    auto* sr = s.Find("Mover")->GetComponent<SpriteRenderer>();
    for (float x : {5.0f, 3.0f, 1.0f}) {
        s.Find("Mover")->transform.SetPosition({x, 0, 0});
        s.Run("Face");
        s.te.Step();
        EXPECT_EQ(sr->flipX, x > 3.0f) << "anchor at 3, mover at " << x;
    }

    s.Run("Alpha");
    s.te.Step();
    const Color c = s.Find("Canvas/Picture")->GetComponent<Image>()->color;
    EXPECT_FLOAT_EQ(c.a, 0.25f);
    EXPECT_FLOAT_EQ(c.r, 0.2f);
    EXPECT_FLOAT_EQ(c.g, 0.4f);
    EXPECT_FLOAT_EQ(c.b, 0.6f);
}

TEST(SceneryCommands, StoppingParticlesLetsTheLiveOnesFinishOrClearsThem) {
    Stage s;
    auto* sparks = s.Find("Sparks")->GetComponent<ParticleSystem>();
    s.te.Step(30);
    ASSERT_GT(sparks->ParticleCount(), 10);
    s.Run("StopSparks");
    s.te.Step();
    const int live = sparks->ParticleCount();
    EXPECT_GT(live, 10) << "the live ones stay";
    s.te.Step(10);
    EXPECT_LE(sparks->ParticleCount(), live) << "and no new ones come";
    s.Run("ClearSparks");
    s.te.Step();
    EXPECT_EQ(sparks->ParticleCount(), 0);
    s.Run("StartSparks");
    s.te.Step(10);
    EXPECT_GT(sparks->ParticleCount(), 0);
}

} // namespace
} // namespace velmo::test
