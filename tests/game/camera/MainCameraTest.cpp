// The main camera: follow with dead zone and smoothing, direct and group tracking, the clamp, bars and
// borders with their callbacks, the sepia rule, the singleton and the reset.
#include "support/TestEngine.h"

#include "game/camera/VelmoMainCamera.h"
#include "game/core/GlobalFlowchart.h"
#include "game/core/SceneLoad.h"

#include <gtest/gtest.h>

using namespace velmo;
using velmo::test::TestEngine;

namespace {

struct MainCamera : ::testing::Test {
    std::unique_ptr<TestEngine> te;
    VelmoMainCamera* cam = nullptr;
    GameObject* player = nullptr;

    void SetUp() override {
        te = std::make_unique<TestEngine>("rooms-pipeline");
        ASSERT_TRUE(te->Scenes().LoadScene("Loader"));
        te->Step();
        ASSERT_TRUE(te->Scenes().LoadScene("Title"));
        te->Step(2);
        cam = VelmoMainCamera::Instance();
        player = te->Scenes().FindWithTag("Player");
        ASSERT_TRUE(cam && player);
        // Bounds this wide keep the clamp out of the way of the follow and tracking tests, which
        // place the camera between -3 and 5. The clamp test sets its own.
        cam->minX = -100;
        cam->maxX = 100;
    }
    void Place(float x, float y = 0) { cam->transform().SetPosition({x, y, -10}); }
    float X() const { return cam->transform().Position().x; }
    float Y() const { return cam->transform().Position().y; }
};

} // namespace

// The expected numbers take the player to be at x 0, with a dead zone reaching 0.3 to either side.
// The camera settles on the edge nearest to it and not on the player: 0.3 when it comes from the
// right, -0.3 from the left.
TEST_F(MainCamera, SmartFollowWaitsInTheDeadZoneThenSmoothsTowardTheOffsetPoint) {
    cam->SetToTrackPlayer();
    Place(0.3f);
    // Starts out non-zero so that the zero expected below proves that waiting in the dead zone
    // clears the velocity. Exactly 0.3 still counts as inside.
    cam->cameraVelocity = {1, 0, 0};
    for (int i = 0; i < 5; ++i)
        cam->UpdateDefault(0.02f);
    EXPECT_FLOAT_EQ(X(), 0.3f);
    EXPECT_EQ(cam->cameraVelocity, (Vec3{0, 0, 0}));

    // A hundredth past the edge is enough to start the smoothing, which pulls back toward 0.3 and
    // may not overshoot into the zone.
    Place(0.31f);
    cam->UpdateDefault(0.02f);
    EXPECT_LT(X(), 0.31f);
    EXPECT_GE(X(), 0.3f - 1e-5f);
    EXPECT_FLOAT_EQ(cam->offsetX, 0.3f);

    // From far left: toward 0.3 left of the player, no faster than 10 units a second, never past it, and
    // never vertically, whatever the tracking flags say.
    player->transform.SetPosition({0, 4, 0});
    // With the player at height 4 and trackY on, a camera that obeyed the flag would leave height
    // 1.
    cam->trackY = true;
    Place(-3, 1);
    float last = X();
    // 300 updates of 0.02 make 6 seconds for a way of 2.7 units. At 10 units a second one update
    // may move the camera by 0.2 at most; the small extra terms allow for float rounding.
    for (int i = 0; i < 300; ++i) {
        cam->UpdateDefault(0.02f);
        EXPECT_LE(X() - last, 10 * 0.02f + 1e-4f);
        EXPECT_LE(X(), -0.3f + 1e-4f);
        last = X();
    }
    EXPECT_NEAR(X(), -0.3f, 2e-3f);
    EXPECT_FLOAT_EQ(Y(), 1);
    EXPECT_FLOAT_EQ(cam->offsetX, -0.3f);
}

TEST_F(MainCamera, TheClampHoldsXInsideTheBoundsEvenWhenTheyCross) {
    struct Case {
        float min, max, x, expected;
    };
    // When the bounds cross, just one of them is applied, and the lower one is tested first. With
    // min 2 and max 1, x 0 is below min and becomes 2, without then being cut to 1. 2.5 is not
    // below min but is above max, so it becomes 1. Applying both limits in turn would give one
    // answer for the whole crossed row.
    const Case cases[] = {{-1, 1, -5, -1}, {-1, 1, 5, 1},   {-1, 1, 0.5f, 0.5f},
                          {2, 1, 0, 2},    {2, 1, 2.5f, 1}, {2, 1, 5, 1}};
    for (const Case& c : cases) {
        cam->minX = c.min;
        cam->maxX = c.max;
        // The z of 7 is there to be overwritten: the clamp also puts the camera back at depth -10,
        // while y passes through unchanged.
        cam->transform().SetPosition({c.x, 3, 7});
        cam->ConstraintPosition();
        EXPECT_FLOAT_EQ(X(), c.expected) << c.min << " " << c.max << " " << c.x;
        EXPECT_FLOAT_EQ(Y(), 3);
        EXPECT_FLOAT_EQ(cam->transform().Position().z, -10);
    }
}

TEST_F(MainCamera, TrackedListsSwitchBetweenPlayerDirectAndGroupModes) {
    GameObject* a = te->Scenes().CreateGameObject("A");
    GameObject* b = te->Scenes().CreateGameObject("B");
    a->transform.SetPosition({2, 3, 0});
    b->transform.SetPosition({-4, -1, 0});

    // The mode follows from the list's content: the player alone turns smart movement on, another
    // object turns it off.
    cam->SetTrackedObject({player}, true, false);
    EXPECT_TRUE(cam->useSmartMovement);
    cam->SetTrackedObject({a}, true, false);
    EXPECT_FALSE(cam->useSmartMovement);
    Place(0, 1);
    // Direct tracking does not smooth, so a single update lands on the object's x.
    cam->UpdateDefault(0.02f);
    EXPECT_FLOAT_EQ(X(), 2);
    EXPECT_FLOAT_EQ(Y(), 1) << "without trackY the camera keeps its height";
    cam->SetTrackedObject({a, b}, true, true);
    // Several objects are followed at their mean: x 2 and -4 give -1.
    cam->UpdateDefault(0.02f);
    EXPECT_FLOAT_EQ(X(), -1);
    EXPECT_FLOAT_EQ(Y(), 1);
    cam->SetTrackedObject({}, true, false);
    // An empty list leaves the optional without a value instead of holding an empty list.
    EXPECT_FALSE(cam->trackedObject.has_value());
    Place(5, 1);
    cam->UpdateDefault(0.02f);
    EXPECT_FLOAT_EQ(X(), 5) << "nothing tracked: the camera stays";
}

TEST_F(MainCamera, BarsAndBordersCallBackOnceWhenTheirLastTweenEnds) {
    SceneLoad* loader = SceneLoad::Instance();
    int first = 0, second = 0, border = 0;
    cam->ShowCinematicBar([&] { ++first; });
    EXPECT_TRUE(cam->CinematicBarIsShown());
    te->Step(5);
    // Asked for while the bars are still moving in. The shown state flips at once, before the
    // tween ends, and the first callback is released without waiting for its own tween.
    cam->HideCinematicBar([&] { ++second; });
    EXPECT_FALSE(cam->CinematicBarIsShown());
    te->Step(14);
    EXPECT_EQ(first, 1) << "the interrupted request releases its caller at once";
    EXPECT_EQ(second, 0);
    // The hiding tween is still running after 14 frames and has ended by 18, so the second
    // callback falls in between.
    te->Step(4);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(loader->borderTop->size.y, 25);
    EXPECT_FLOAT_EQ(loader->borderBot->size.x, 600);

    // Several images fade, but the caller is told once, when the last of them is done.
    cam->HideBorder([&] { ++border; });
    te->Step(20);
    EXPECT_EQ(border, 1);
    EXPECT_FLOAT_EQ(loader->border->Alpha(), 0);
    EXPECT_FLOAT_EQ(loader->borderTop->Alpha(), 0);
}

TEST_F(MainCamera, TheSepiaFilterFollowsTheTimelineVariable) {
    cam->SetSepiaCameraEffectVisibility(true);
    te->Step();
    EXPECT_FALSE(cam->SepiaCameraEffectVisible());
    // The request made above is remembered and compared with the variable again on later frames,
    // so the filter appears without a second call.
    GlobalFlowchart::GetFlowchart()->SetIntegerVariable("ch4_timelineIndex", 2);
    te->Step();
    EXPECT_TRUE(cam->SepiaCameraEffectVisible());
}

TEST_F(MainCamera, ALaterCameraRemovesItselfAndResetRestoresTheScreen) {
    GameObject* other = te->Scenes().CreateGameObject("Other Camera");
    other->AddComponent<VelmoMainCamera>();
    // The newcomer gives way with its whole object, and the step lets that removal finish before
    // the lookup by name.
    te->Step();
    EXPECT_EQ(VelmoMainCamera::Instance(), cam);
    EXPECT_EQ(te->Scenes().Find("Other Camera"), nullptr);

    SceneLoad* loader = SceneLoad::Instance();
    // From here to the cinematic bar, the state that Reset has to restore is spoilt on purpose, so
    // that the checks after it cannot pass on values that were right all along.
    loader->fader->SetAlpha(0.7f);
    loader->border->gameObject()->SetActive(false);
    loader->borderTop->SetAlpha(0);
    cam->CloseEyeTransition();
    cam->trackX = false;
    cam->updateType = VelmoMainCamera::UpdateType::Late;
    cam->ClearTrackedObject();
    cam->ShowCinematicBar();
    te->Step(40);
    // The closed eye piece lies 7 units below its open height of 2.1, at -4.9. After Reset the two
    // pieces are back at 2.1 and -2.1.
    EXPECT_NEAR(cam->transitionEye[0]->transform.localPosition.y, 2.1f - 7, 1e-4);

    cam->Reset();
    te->Step(20);
    EXPECT_FLOAT_EQ(loader->fader->Alpha(), 0);
    EXPECT_TRUE(loader->border->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(loader->borderTop->Alpha(), 1);
    EXPECT_NEAR(cam->transitionEye[0]->transform.localPosition.y, 2.1f, 1e-4);
    EXPECT_NEAR(cam->transitionEye[1]->transform.localPosition.y, -2.1f, 1e-4);
    EXPECT_FLOAT_EQ(cam->transitionEye[0]->transform.localPosition.z, 0.5f);
    ASSERT_TRUE(cam->trackedObject.has_value());
    EXPECT_EQ((*cam->trackedObject)[0].Get(), player);
    EXPECT_TRUE(cam->trackX);
    EXPECT_EQ(cam->updateType, VelmoMainCamera::UpdateType::Fixed);
    EXPECT_FALSE(cam->CinematicBarIsShown());
    EXPECT_FLOAT_EQ(loader->borderTop->size.y, 25);
}

TEST_F(MainCamera, PixelRoundingGoesToTheNearestEvenPixelOnHalves) {
    // 360 frame pixels over 2 x 5.625 units: 32 pixels a unit.
    cam->mainCamera->orthographicSize = 5.625f;
    EXPECT_FLOAT_EQ(cam->RoundToNearestPixel(1.5f / 32), 2.0f / 32);
    // The second half decides the rule: 1.5 goes to 2 under either kind of rounding, but 2.5 goes
    // down to 2 and not up to 3.
    EXPECT_FLOAT_EQ(cam->RoundToNearestPixel(2.5f / 32), 2.0f / 32);
    EXPECT_FLOAT_EQ(cam->RoundToNearestPixel(2.6f / 32), 3.0f / 32);
}
