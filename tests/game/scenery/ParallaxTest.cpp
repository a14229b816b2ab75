// Parallax layers: where they stand against the camera, and the immediate placement a camera jump asks.
#include "support/TestEngine.h"

#include "engine/render/Camera.h"
#include "game/core/GameContext.h"
#include "game/core/services/ParallaxService.h"
#include "game/scenery/Parallax.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

TEST(SceneryParallax, ALayerShiftsAgainstTheCameraByItsScale) {
    TestEngine te("weather");
    Scene* s = te.Scenes().LoadScene("Parallax");
    te.Step();
    // Placed at (10, 2) with scale (0.25, 0); the camera at (4, 3): one unit to the left, whatever its y.
    GameObject* layer = s->Find("Layer");
    EXPECT_FLOAT_EQ(layer->transform.Position().x, 9.0f);
    EXPECT_FLOAT_EQ(layer->transform.Position().y, 2.0f);
    EXPECT_FLOAT_EQ(layer->transform.Position().z, 5.0f);
    // A negative scale follows the camera part of the way: a far range behind the room.
    GameObject* far = s->Find("Far");
    EXPECT_FLOAT_EQ(far->transform.Position().x, 2.0f);
    EXPECT_FLOAT_EQ(far->transform.Position().y, 3.0f);
}

TEST(SceneryParallax, AJumpOfTheCameraReplacesEveryLayerAtOnceThroughTheService) {
    TestEngine te("weather");
    Scene* s = te.Scenes().LoadScene("Parallax");
    te.Step();
    s->Find("Main Camera")->transform.SetPosition({-8, 0, -10});
    auto* parallax = Service<ParallaxService>("'the test'");
    ASSERT_TRUE(parallax);
    parallax->MoveAllImmediately();
    // Before any late phase has run again.
    EXPECT_FLOAT_EQ(s->Find("Layer")->transform.Position().x, 12.0f);
    EXPECT_FLOAT_EQ(s->Find("Far")->transform.Position().x, -4.0f);
    EXPECT_FLOAT_EQ(s->Find("Far")->transform.Position().y, 0.0f);
}

TEST(SceneryParallax, WithoutLayersTheImmediatePlacementDoesNothing) {
    TestEngine te("weather");
    ASSERT_TRUE(te.Scenes().LoadScene("Bare"));
    te.Step();
    Parallax::MoveAllParallaxImmediately();
    EXPECT_TRUE(te.Scenes().FindObjectsOfType<Parallax>(true).empty());
}

} // namespace
} // namespace velmo::test
