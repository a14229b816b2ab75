#include "support/TestEngine.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelPerfectCamera.h"

#include <gtest/gtest.h>

using namespace velmo;
using velmo::test::TestEngine;

namespace {
void ExpectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}
} // namespace

TEST(RenderCamera, WorldScreenAndViewportConversions) {
    TestEngine te("render-basic");
    GameObject* go = te.Scenes().CreateGameObject("Cam");
    go->transform.localPosition = {3, 2, -10};
    auto* cam = go->AddComponent<Camera>();
    cam->orthographicSize = 5; // 360 px / 10 units = 36 px per unit
    EXPECT_FLOAT_EQ(cam->PixelsPerUnit(), 36.0f);
    EXPECT_FLOAT_EQ(cam->Aspect(), 640.0f / 360.0f);
    struct Case {
        Vec3 world;
        Vec3 screen;
    };
    const Case cases[] = {
        {{3, 2, 0}, {320, 180, 10}},     // the view centre, 10 units in front
        {{4, 2, 0}, {356, 180, 10}},     // one unit right
        {{3, 7, -10}, {320, 360, 0}},    // top edge, at the camera's own depth
        {{-5.8889f, -3, 0}, {0, 0, 10}}, // bottom-left corner (x: 3 - 320/36)
    };
    for (const Case& c : cases) {
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, "world to screen");
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world, "screen to world");
    }
    ExpectNear(cam->WorldToViewportPoint({3, 2, 0}), {0.5f, 0.5f, 10}, "viewport centre");
    ExpectNear(cam->ViewportToWorldPoint({1, 1, 10}), {3 + 320.0f / 36, 7, 0}, "viewport corner");
}

TEST(RenderCamera, PixelPerfectSizeSnapAndMainCamera) {
    TestEngine te("render-basic");
    GameObject* a = te.Scenes().CreateGameObject("Other");
    auto* other = a->AddComponent<Camera>();
    other->depth = -1;
    GameObject* go = te.Scenes().CreateGameObject("Main Camera");
    go->tag = "MainCamera";
    auto* cam = go->AddComponent<Camera>();
    auto* ppc = go->AddComponent<PixelPerfectCamera>();
    ppc->assetsPPU = 16;
    ppc->refResolutionX = 320;
    ppc->refResolutionY = 180;
    // 640x360 holds the reference twice: 32 frame pixels per unit, half height 5.625 units.
    EXPECT_EQ(ppc->Zoom(640, 360), 2);
    EXPECT_FLOAT_EQ(cam->OrthographicSize(), 5.625f);
    EXPECT_FLOAT_EQ(cam->PixelsPerUnit(), 32.0f);
    // The view centre snaps to the pixel grid (1/32 unit).
    go->transform.localPosition = {0.01f, 0.02f, -10};
    EXPECT_FLOAT_EQ(cam->ViewCenter().x, 0.0f);
    EXPECT_FLOAT_EQ(cam->ViewCenter().y, 1.0f / 32.0f);
    // Switched off, the camera's own size applies again and nothing snaps.
    ppc->SetEnabled(false);
    EXPECT_FLOAT_EQ(cam->OrthographicSize(), 5.0f);
    EXPECT_FLOAT_EQ(cam->ViewCenter().x, 0.01f);

    EXPECT_EQ(Camera::Main(), cam); // tagged, though drawn after "Other"
    go->tag = "Untagged";
    EXPECT_EQ(Camera::Main(), other);
}
