// The camera and screen commands run from a flowchart: moves and their waits, centring lists, tracking,
// bars and borders (a second request releases the first waiter), the shake's timing on a seeded random
// source, the screen tints, the zoom and the bounds, the spell and the disintegration.
#include "support/TestEngine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/flow/Flowchart.h"
#include "engine/render/SpriteRenderer.h"
#include "game/camera/ShaderLerp.h"
#include "game/camera/VelmoMainCamera.h"
#include "game/camera/ZizoSpellCameraEffect.h"
#include "game/camera/commands/ScreenShakeCommand.h"
#include "game/core/OverlayImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace velmo;
using velmo::test::TestEngine;

namespace {

// Every test gets its own engine with the stage scene loaded after the loader scene, and a camera
// that follows nothing and stands at the origin. Positions in the tests are therefore those the
// commands produced.
struct CameraCommands : ::testing::Test {
    std::unique_ptr<TestEngine> te;
    VelmoMainCamera* cam = nullptr;
    Flowchart* story = nullptr;

    void SetUp() override {
        te = std::make_unique<TestEngine>("rooms-pipeline");
        ASSERT_TRUE(te->Scenes().LoadScene("Loader"));
        te->Step();
        ASSERT_TRUE(te->Scenes().LoadScene("CameraStage"));
        te->Step(2);
        cam = VelmoMainCamera::Instance();
        ASSERT_TRUE(cam);
        story = te->Scenes().Find("Story")->GetComponent<Flowchart>();
        ASSERT_TRUE(story);
        // Tracking has to go before the position is set, since a camera that still followed an
        // object would move away again in the next frame.
        cam->ClearTrackedObject();
        cam->SetPosition({0, 0, -10});
    }
    void Run(const char* block) { ASSERT_TRUE(story->ExecuteBlock(block)) << block; }
    // Frames until the line is logged (0: already in the frame the block started), -1 never.
    int FramesUntil(const char* line, int most = 200) {
        // The log is looked at before stepping, which is what makes 0 possible. Lines stay in the
        // log, so the text must not have been logged earlier in the test, or the answer is 0
        // whatever the block does.
        for (int f = 0; f <= most; ++f) {
            if (LogCapture::Contains(line)) return f;
            te->Step();
        }
        return -1;
    }
    GameObject* Find(const char* name) { return te->Scenes().Find(name); }
};

} // namespace

TEST_F(CameraCommands, AMoveWaitsForItsTweenAndStopsAtTheBound) {
    // The bound is set before the block runs, so that the move ends on it and the clamp decides
    // the final x.
    cam->maxX = 10;
    Run("Move");
    const int frames = FramesUntil("moved");
    // Half a second is 30 frames at 60 a second, plus one in which the block goes on.
    EXPECT_NEAR(frames, 31, 1) << "half a second and the frame after";
    EXPECT_FLOAT_EQ(cam->Position().x, 10) << "the late clamp holds the bound";
    EXPECT_FLOAT_EQ(cam->Position().y, 1);
    EXPECT_FLOAT_EQ(cam->Position().z, -10);
}

TEST_F(CameraCommands, CentringBuildsItsListFromTheObjectsThenThePlayer) {
    // PersonA (-2, 0), PersonB (6, 3), the player (1, 0).
    Run("CentreAtOnce");
    EXPECT_TRUE(LogCapture::Contains("centred")) << "duration 0 goes on at once, waiting or not";
    // The centre is the middle of the outermost positions, not their average: x is (-2 + 6) / 2 =
    // 2 and y is (0 + 3) / 2 = 1.5. An average of the three would give about 1.67 and 1.
    EXPECT_FLOAT_EQ(cam->Position().x, 2);
    EXPECT_FLOAT_EQ(cam->Position().y, 1.5f);
    EXPECT_FALSE(cam->trackedObject.has_value()) << "the camera stops following";
    EXPECT_EQ(story->FindBlock("CentreAtOnce")->Commands()[0]->GetSummary(), "To Zuzu PersonA PersonB");

    // Over time, on x only: the midpoint of A and B is 2, the camera's own y stays.
    cam->SetPosition({-5, 0.5f, -10});
    Run("CentreOver");
    // Read without a step in between, so it proves that the block waits instead of running
    // through.
    EXPECT_FALSE(LogCapture::Contains("centred over time"));
    EXPECT_GT(FramesUntil("centred over time"), 25);
    EXPECT_NEAR(cam->Position().x, 2, 1e-4);
    EXPECT_FLOAT_EQ(cam->Position().y, 0.5f);
}

TEST_F(CameraCommands, TrackingListsSwitchBetweenSmartPlayerAndDirectObject) {
    Run("TrackPlayerOnly");
    ASSERT_TRUE(cam->trackedObject.has_value());
    ASSERT_EQ(cam->trackedObject->size(), 1u);
    EXPECT_EQ((*cam->trackedObject)[0].Get(), Find("Player"));
    EXPECT_TRUE(cam->useSmartMovement);

    Run("TrackA");
    // The direct following is done by the camera's own update, so frames must pass before its
    // position can be checked. PersonA stands at x = -2.
    te->Step(2);
    EXPECT_FALSE(cam->useSmartMovement);
    EXPECT_FLOAT_EQ(cam->Position().x, -2) << "the camera sits on the one object";
}

TEST_F(CameraCommands, BordersAndBarsReleaseTheirBlocks) {
    Run("HideBorders");
    const int frames = FramesUntil("borders hidden");
    // A quarter of a second is 15 frames, and up to two more may pass before the block logs. A
    // result of -1, never logged, fails the lower limit too.
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 17);

    Run("BarsIn");
    // Five frames leave the first request well short of its end, so the second one really
    // interrupts it.
    te->Step(5);
    Run("BarsOut");
    EXPECT_TRUE(LogCapture::Contains("bars in")) << "the interrupted request releases its block at once";
    EXPECT_FALSE(LogCapture::Contains("bars out"));
    EXPECT_NEAR(FramesUntil("bars out"), 16, 1);
    // By now the first request would have ended by itself as well. The count of one shows that its
    // block was released once and not again.
    EXPECT_EQ(LogCapture::Count("bars in"), 1);
}

TEST_F(CameraCommands, AShakeDisplacesForItsPhasesThenPutsTheCameraBackExactly) {
    const Vec3 start{0.25f, 0.5f, -10};
    // Position and seed are both set again before a run, which makes the recorded path depend on
    // the seed alone. The 150 frames cover the shake of 120 and leave 30 in which the camera must
    // be at rest.
    auto run = [&](uint64_t seed) {
        cam->SetPosition(start);
        Random::Seed(seed);
        Run("Shake");
        std::vector<Vec3> seen;
        for (int f = 0; f < 150; ++f) {
            te->Step();
            seen.push_back(cam->Position());
        }
        return seen;
    };
    const std::vector<Vec3> a = run(7);
    int displaced = 0, lastDisplaced = -1;
    float maxX = 0, maxY = 0, earlyX = 0;
    for (int f = 0; f < static_cast<int>(a.size()); ++f) {
        const float dx = std::fabs(a[f].x - start.x), dy = std::fabs(a[f].y - start.y);
        // Any offset at all counts as displaced, so the last such frame marks the true end of the
        // shake.
        if (dx > 0 || dy > 0) ++displaced, lastDisplaced = f;
        maxX = std::max(maxX, dx);
        maxY = std::max(maxY, dy);
        if (f < 5) earlyX = std::max(earlyX, dx);
        EXPECT_FLOAT_EQ(a[f].z, -10);
    }
    // 0.5 s in, 1 s full, 0.5 s out at 60 frames a second.
    EXPECT_NEAR(lastDisplaced, 119, 2);
    // 30 + 60 + 30 frames make 120, with index 119 as the last. Requiring more than 110 leaves
    // room for a few frames whose random offset is too small to show.
    EXPECT_GT(displaced, 110);
    EXPECT_EQ(a.back(), start) << "back exactly where it began";
    // The block shakes with magnitude 2 on x and 1 on y, which the constant turns into units; 1e-5
    // is for rounding. The lower limit of 0.15 below makes sure that the shake is not merely tiny.
    EXPECT_LE(maxX, 2 * ScreenShakeCommand::UNITS_PER_MAGNITUDE + 1e-5f);
    EXPECT_LE(maxY, 1 * ScreenShakeCommand::UNITS_PER_MAGNITUDE + 1e-5f);
    EXPECT_GT(maxX, 0.15f);
    EXPECT_LT(earlyX, 0.05f) << "the magnitude fades in";
    // The comparison is exact over all 150 positions, so a draw from another random source would
    // break it.
    EXPECT_EQ(run(7), a) << "the same seed shakes the same way";
    EXPECT_NE(run(8), a);
}

TEST_F(CameraCommands, ScreenTintsTheirLayerAndWaitOrNot) {
    GameObject* overlayGo = te->Scenes().CreateGameObject("Overlay");
    auto* overlay = overlayGo->AddComponent<OverlayImage>();
    overlay->color = Color(0, 0, 0, 0);
    GameObject* faderGo = te->Scenes().CreateGameObject("Fader");
    auto* fader = faderGo->AddComponent<SpriteRenderer>();
    fader->color = Color(0, 0, 0, 0);
    // The test supplies both layers itself, fully transparent at first, so that a tint on either
    // one is plain to see.
    cam->screenOverlay = Ref<OverlayImage>(overlay);
    cam->dialogueFader = Ref<SpriteRenderer>(fader);

    Run("TintAbove");
    // No frame has passed yet: the tint sets its starting colour in the call itself.
    EXPECT_EQ(overlay->color, Color(1, 0, 0, 1)) << "starts from the from-colour";
    te->Step(15);
    EXPECT_GT(overlay->color.b, 0.3f);
    EXPECT_FALSE(LogCapture::Contains("tinted"));
    // With the 15 frames already stepped this comes to about 31, half a second and the frame
    // after.
    EXPECT_NEAR(FramesUntil("tinted"), 16, 1);
    EXPECT_EQ(overlay->color, Color(0, 0, 1, 0.5f));
    EXPECT_EQ(fader->color, Color(0, 0, 0, 0)) << "the other layer is left alone";

    Run("TintAtOnce");
    EXPECT_TRUE(LogCapture::Contains("tinted at once"));
    EXPECT_EQ(fader->color, Color(0, 0, 0, 0.75f));
}

TEST_F(CameraCommands, ZoomBoundsAndUpdateType) {
    Run("Zoom");
    EXPECT_NEAR(FramesUntil("zoomed"), 31, 1);
    EXPECT_FLOAT_EQ(cam->mainCamera->OrthographicSize(), 2.5f);
    Run("Bounds");
    EXPECT_FLOAT_EQ(cam->minX, -1);
    EXPECT_FLOAT_EQ(cam->maxX, 3);
    EXPECT_EQ(cam->updateType, VelmoMainCamera::UpdateType::Late);
    EXPECT_EQ(story->FindBlock("Bounds")->Commands()[0]->GetSummary(), "Left :-1 Right: 3");
}

TEST_F(CameraCommands, TheSpellGoesOnAfterItsStayAndADisintegrationWithoutWaitAtOnce) {
    auto* spell = cam->gameObject()->AddComponent<ZizoSpellCameraEffect>();
    spell->tweenInDuration = 0.25f;
    spell->stayDuration = 0.5f;
    spell->tweenOutDuration = 0.5f;
    spell->SetEnabled(false);
    cam->zizoSpellCameraEffect = Ref<ZizoSpellCameraEffect>(spell);
    Run("Spell");
    // The rise takes 15 frames and the stay 30, 45 in all; the expected 47 allows for the frames
    // lost between the two phases and before the log line.
    const int frames = FramesUntil("spell passed");
    EXPECT_NEAR(frames, 47, 2) << "risen (0.25 s), then the stay (0.5 s)";
    EXPECT_TRUE(spell->Enabled()) << "the fade is still to come";

    Run("Crumble");
    EXPECT_TRUE(LogCapture::Contains("crumbling"));
    auto* lerp = Find("Statue")->GetComponent<ShaderLerp>();
    // A quarter of a second later the value is still on its way, which proves that the block went
    // on while the disintegration was running.
    te->Step(15);
    EXPECT_GT(lerp->desintegrateVal, 0.2f);
    EXPECT_LT(lerp->desintegrateVal, 1);
}
