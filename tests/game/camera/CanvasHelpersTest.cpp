// The canvas helpers of the main camera on tests/fixtures/rooms-pipeline "Canvases": a main camera with a
// UI camera under it, a registered minimap camera, and canvases that take one of them.
#include "support/TestEngine.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/camera/CameraRegister.h"
#include "game/camera/SetCanvasToCamera.h"
#include "game/camera/VelmoMainCamera.h"

#include <gtest/gtest.h>

using namespace velmo;
using velmo::test::TestEngine;

TEST(MainCameraCanvases, CanvasesTakeTheirCamerasAndTheUICameraFollowsTheMainOne) {
    TestEngine te("rooms-pipeline");
    std::string error;
    ASSERT_TRUE(te.Scenes().LoadScene("Canvases", LoadSceneMode::Single, &error)) << error;
    te.Step();
    auto camera = [&](const char* path) { return te.Scenes().Find(path)->GetComponent<Camera>(); };
    auto canvas = [&](const char* name) { return te.Scenes().Find(name)->GetComponent<Canvas>(); };
    Camera* main = camera("Main Camera");
    Camera* ui = camera("Main Camera/UI Camera");
    Camera* minimap = camera("Minimap");
    ASSERT_TRUE(main && ui && minimap && VelmoMainCamera::Instance());

    // Drawn over the screen by the UI camera, and by the main one once the type is switched.
    Canvas* hud = canvas("Hud");
    EXPECT_EQ(hud->renderMode, CanvasRenderMode::ScreenSpaceCamera);
    EXPECT_EQ(hud->worldCamera.Get(), ui);
    hud->gameObject()->GetComponent<SetCanvasToCamera>()->SetCameraType(VelmoMainCamera::CameraType::Main);
    EXPECT_EQ(hud->worldCamera.Get(), main);

    // A registered camera is found by its id; an unknown id leaves the canvas's own camera.
    EXPECT_EQ(CameraRegister::GetCameraID("Minimap"), minimap);
    EXPECT_EQ(CameraRegister::GetCameraID("Nowhere"), nullptr);
    EXPECT_EQ(canvas("MapView")->worldCamera.Get(), minimap);
    EXPECT_EQ(canvas("Lost")->worldCamera.Get(), main);

    // The pixel-perfect main camera sets the view size; the UI camera takes it in the late phase.
    EXPECT_FLOAT_EQ(ui->orthographicSize, main->OrthographicSize());
    EXPECT_NE(main->OrthographicSize(), 5.0f) << "the size comes from the pixel-perfect component";
}
