// The props that keep rooms alive, stepped with a fake clock: birds that fly off, bobbing, wrapping
// clouds and cars, the pixel-perfect scale, the butterfly's step and the after-image trail.
#include "support/TestEngine.h"

#include "game/scenery/AfterImageManager.h"
#include "game/scenery/BirdBehavior.h"
#include "game/scenery/ParallaxCloud.h"
#include "game/scenery/PixelPerfectScale.h"
#include "game/scenery/SinewaveMove.h"
#include "game/scenery/VFX_Butterfly_controller.h"
#include "game/scenery/Vehicle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmo::test {
namespace {

struct Props {
    TestEngine te{"weather"};
    Scene* scene = nullptr;
    Props() {
        scene = te.Scenes().LoadScene("Decoration");
        te.Step();
    }
    template <class T> T* Get(const char* name) { return scene->Find(name)->GetComponent<T>(); }
};

TEST(SceneryDecoration, AFlyingBirdRisesAndGoesTheWayItsScalePointsAtItsOwnPace) {
    Props p;
    auto* bird = p.Get<BirdBehavior>("Bird");
    const Vec3 start = bird->transform().localPosition;
    bird->Fly(1);
    EXPECT_EQ(bird->transform().localPosition, start) << "an idle bird stays";
    bird->IdleToFly();
    bird->IdleToFly();
    EXPECT_EQ(bird->currentState, BirdBehavior::state::Fly);
    for (int i = 0; i < 20; ++i) {
        const Vec3 before = bird->transform().localPosition;
        bird->Fly(0.5f);
        const Vec3 d = bird->transform().localPosition - before;
        // Mirrored by its x scale of -1: it flies left, 0.9 to 1.5 units a second on each axis.
        EXPECT_GE(-d.x, 0.45f - 1e-5f);
        EXPECT_LE(-d.x, 0.75f + 1e-5f);
        EXPECT_GE(d.y, 0.45f - 1e-5f);
        EXPECT_LE(d.y, 0.75f + 1e-5f);
    }
}

TEST(SceneryDecoration, BobbingCloudsAndCarsFollowTheirRules) {
    Props p;
    auto* wave = p.Get<SinewaveMove>("Wave");
    wave->time = 0;
    wave->Step(1); // 90 degrees a second: the top of the wave
    EXPECT_NEAR(wave->transform().Position().y, 3.5f, 1e-5f);
    EXPECT_FLOAT_EQ(wave->transform().Position().x, 2.0f);

    auto* cloud = p.Get<ParallaxCloud>("Cloud");
    EXPECT_FLOAT_EQ(cloud->boundX, ParallaxCloud::DEFAULT_BOUND_X) << "0 means 5.35";
    cloud->transform().SetPosition({6.3f, 4, 0});
    cloud->Step(0.1f); // camera at x 1: past 6.35 it comes in at the left
    EXPECT_NEAR(cloud->transform().Position().x, 1 - 5.35f, 1e-5f);
    EXPECT_FLOAT_EQ(cloud->transform().Position().y, 4.0f);

    auto* car = p.Get<Vehicle>("Car");
    car->transform().SetPosition({7.9f, 0, 0});
    car->Step(0.2f); // a bound of -8 wraps like 8
    EXPECT_NEAR(car->transform().Position().x, -8.1f, 1e-5f);
}

TEST(SceneryDecoration, ThePixelPerfectScaleRoundsToWholeMultiplesAndNeverToNothing) {
    Props p;
    auto* scaler = p.Get<PixelPerfectScale>("Scaler");
    struct Case {
        float height;
        bool uncropped;
        float expected;
    };
    const Case cases[] = {
        {512, true, 1},
        {768, true, 1},
        {640, true, 2.0f / 2.5f},
        {640, false, 3.0f / 2.5f},
        {200, true, 1.28f},
        {200, false, 1.28f},
        {0, true, 1},
    };
    for (const Case& c : cases) {
        scaler->preferUncropped = c.uncropped;
        EXPECT_NEAR(scaler->ScaleFor(c.height), c.expected, 1e-5f)
            << c.height << (c.uncropped ? " uncropped" : "");
    }
}

TEST(SceneryDecoration, AButterflyStaysNearItsPointThroughALongFrame) {
    Props p;
    auto* b = p.Get<VFX_Butterfly_controller>("Butterfly");
    for (int i = 0; i < 600; ++i)
        b->Step(1.0f / 60);
    b->Step(5); // a load's long frame
    const Vec3 at = b->transform().Position();
    EXPECT_LT(std::fabs(at.x), 2.0f);
    EXPECT_LT(std::fabs(at.y), 2.0f);
    EXPECT_LE(b->speed.Length(), b->speedLimit * VFX_Butterfly_controller::MAX_FRAMES_PER_STEP + 1e-5f);
}

TEST(SceneryDecoration, AfterImagesGrowRiseAndFadeAndTheTrailGrowsItsPoolWhenItOutpacesThem) {
    Props p;
    auto* trail = p.Get<AfterImageManager>("Trail");
    EXPECT_EQ(trail->Made(), AfterImageManager::INITIAL_POOL);
    // One copy every 0.05 s, each fading for 0.5 s: about ten alive at once.
    p.te.Step(60);
    EXPECT_GT(trail->Made(), AfterImageManager::INITIAL_POOL);
    EXPECT_LE(trail->Made(), 12);
    std::vector<AfterImage*> images;
    p.scene->Find("Trail")->GetComponentsInChildren<AfterImage>(images, false);
    ASSERT_FALSE(images.empty());
    for (AfterImage* image : images) {
        const float s = image->transform().localScale.x;
        EXPECT_NEAR(image->sprite->color.a, (1.5f - s) / 0.5f, 0.05f);
        EXPECT_TRUE(image->sprite->flipX) << "mirrored like the hero";
        // Spawned 0.5 above the trail (the template's place), rising toward 2 more.
        EXPECT_GE(image->transform().Position().y, 1.5f - 1e-4f);
        EXPECT_LE(image->transform().Position().y, 3.5f + 1e-4f);
    }
    images[0]->scaletarget = 1;
    EXPECT_FLOAT_EQ(images[0]->AlphaForScale(1), 1.0f) << "a copy that does not grow does not divide by zero";
}

} // namespace
} // namespace velmo::test
