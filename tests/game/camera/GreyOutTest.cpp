// The screen grey-out on UI images, on tests/fixtures/rooms-pipeline "Canvases" (a main camera with a UI
// camera under it): each controller greys with its own copy of the material, lays its canvas over the screen
// with the UI camera on the layer "UI", and names what is missing when there is nothing to grey.
#include "support/TestEngine.h"

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Blend.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/FrameShaders.h"
#include "engine/render/SpriteBlitter.h"
#include "engine/render/SpriteShading.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/GrayscaleTransparentController.h"
#include "game/camera/VelmoMainCamera.h"

#include <gtest/gtest.h>

using namespace velmo;
using velmo::test::TestEngine;

namespace {

struct GreyOut : ::testing::Test {
    std::unique_ptr<TestEngine> te;

    void SetUp() override {
        te = std::make_unique<TestEngine>("rooms-pipeline");
        std::string error;
        ASSERT_TRUE(te->Scenes().LoadScene("Canvases", LoadSceneMode::Single, &error)) << error;
        te->Step();
        // A fatal failure in SetUp keeps the test body from running, so the tests dereference the
        // main camera and its UI camera without checking again.
        ASSERT_TRUE(VelmoMainCamera::Instance() && VelmoMainCamera::Instance()->UICamera());
    }

    // A rectangle of `size` frame pixels centred at `pos` from the frame's centre (the canvas is 1:1).
    Image* Panel(const char* name, GameObject* parent, Vec2 size, Vec2 pos, Color color) {
        GameObject* go = te->Scenes().CreateGameObject(name, parent);
        auto& rt = RectTransform::Of(*go);
        rt.sizeDelta = size;
        rt.anchoredPosition = pos;
        auto* img = go->AddComponent<Image>();
        img->color = color;
        return img;
    }
};

} // namespace

TEST_F(GreyOut, TwoImagesSharingAMaterialGreyApartOverTheirCanvasOnTheUILayer) {
    GameObject* canvasGo = te->Scenes().CreateGameObject("GreyCanvas");
    auto* canvas = canvasGo->AddComponent<Canvas>();
    const Color RED(0.9f, 0.2f, 0.1f, 1);
    Image* back = Panel("Back", canvasGo, {640, 360}, {0, 0}, RED);
    // The group has no image of its own. It puts the grey panels two levels under the canvas, so
    // the layer check below covers nested objects and not just direct children.
    GameObject* group = te->Scenes().CreateGameObject("Group", canvasGo);
    RectTransform::Of(*group).sizeDelta = {640, 360};
    // Both images start from this one material with the amount at 0. If a controller wrote to it
    // directly, the two panels would grey alike and the check on the shared amount at the end
    // would fail.
    auto shared = std::make_shared<Material>();
    shared->shader = SpriteShading::GRAYSCALE_TRANSPARENT;
    shared->SetFloat(GrayscaleTransparentController::AMOUNT, 0);
    Image* left = Panel("Left", group, {100, 100}, {-150, 0}, Color(1, 1, 1, 1));
    Image* right = Panel("Right", group, {100, 100}, {150, 0}, Color(1, 1, 1, 1));
    left->SetMaterial(shared);
    right->SetMaterial(shared);
    auto* leftGrey = left->gameObject()->AddComponent<GrayscaleTransparentController>();
    auto* rightGrey = right->gameObject()->AddComponent<GrayscaleTransparentController>();

    // No Step comes between adding the controllers and these checks, so the canvas mode, its
    // camera and the layers have to change while the components are being added.
    EXPECT_EQ(canvas->renderMode, CanvasRenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera.Get(), VelmoMainCamera::Instance()->UICamera());
    for (GameObject* go : {canvasGo, back->gameObject(), group, left->gameObject(), right->gameObject()})
        EXPECT_EQ(go->layer, "UI") << go->name;
    EXPECT_EQ(te->Scenes().Find("Hud")->layer, "Default") << "other canvases stay where they are";

    leftGrey->SetEffectAmount(1);
    rightGrey->SetEffectAmount(0.5f);
    te->Step();
    // The reference is read again after the second Step, so the test relies on the engine drawing
    // later frames into the same buffer.
    const FrameBuffer& f = FrameBuffer::Of(te->engine().Frame());
    const uint32_t red = SpriteBlitter::Premultiply(RED);
    // The frame's centre is (320, 180), so a panel at -150 has its middle at x 170 and covers
    // about 120 to 220, and the one at 150 has its middle at 470. Column 320 lies between them and
    // must keep the plain red of Back. An amount of 1 matches a factor of 256.
    EXPECT_EQ(f.At(170, 180), FrameShaders::GrayPixel(red, 256));
    EXPECT_EQ(f.At(470, 180), FrameShaders::GrayPixel(red, Blend::Factor(0.5f)));
    EXPECT_EQ(f.At(320, 180), red);
    EXPECT_FLOAT_EQ(shared->GetFloat(GrayscaleTransparentController::AMOUNT, -1), 0)
        << "the shared one is left";

    // Only the left amount goes back to 0. The right panel must stay half grey, which shows that
    // neither controller writes to the other's material.
    leftGrey->SetEffectAmount(0);
    te->Step();
    EXPECT_EQ(f.At(170, 180), red);
    EXPECT_EQ(f.At(470, 180), FrameShaders::GrayPixel(red, Blend::Factor(0.5f)));
}

TEST_F(GreyOut, NothingToGreyWithIsNamedAndHarmless) {
    // Emptied first, so the error found below comes from this object and not from loading the
    // scene.
    LogCapture::Clear();
    GameObject* go = te->Scenes().CreateGameObject("Bare");
    auto* grey = go->AddComponent<GrayscaleTransparentController>();
    grey->SetEffectAmount(1);
    te->Step();
    EXPECT_TRUE(LogCapture::Contains(LogLevel::Error,
                                     "GrayscaleTransparentController on 'Bare': the object has "
                                     "no renderer, UI graphic or camera filter"));
}
