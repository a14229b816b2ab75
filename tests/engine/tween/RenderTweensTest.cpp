#include "support/TestEngine.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

using namespace velmo;

TEST(TweenRender, SpriteColourAlphaAndCameraSize) {
    velmo::test::TestEngine te("core");
    te.Scenes().LoadScene("Empty");
    GameObject* go = te.Scenes().CreateGameObject("Thing");
    auto* sr = go->AddComponent<SpriteRenderer>();
    auto* cam = go->AddComponent<Camera>();
    sr->color = {1, 0.5f, 0.25f, 1};
    RenderTweens::Fade(sr, 0, 1).SetEase(Ease::Linear);
    RenderTweens::OrthographicSize(cam, 10, 1).SetEase(Ease::Linear);
    Tweens::Kill(go); // transform tweens of the object only: the component tweens go on
    te.Step(30, 1.0f / 60);
    EXPECT_NEAR(sr->color.a, 0.5f, 0.02f);
    EXPECT_EQ(sr->color.g, 0.5f); // a fade never changes the colour
    EXPECT_NEAR(cam->orthographicSize, 7.5f, 0.1f);
    RenderTweens::Tint(sr, {0, 0, 0, 1}, 0); // duration 0: the end value in this frame's tween phase
    te.Step();
    EXPECT_EQ(sr->color, Color(0, 0, 0, 1));
}
