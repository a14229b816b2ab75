// The camera's post-effects: the spell effect's show, stay and hide (waiters released by a new request,
// falls from its current strength), the rift sense, the sepia filter through the effects service, the
// shader value lerp, the bite transition and the writer's screen punch and flash.
#include "support/TestEngine.h"

#include "engine/core/GameObject.h"
#include "engine/render/CameraFilter.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/GrayscaleTransparentController.h"
#include "game/camera/RiftDetectedCameraEffect.h"
#include "game/camera/ScreenMultiplyConnector.h"
#include "game/camera/ScreenTransitionBite.h"
#include "game/camera/ShaderLerp.h"
#include "game/camera/SpriteGrayscaleController.h"
#include "game/camera/VelmoMainCamera.h"
#include "game/camera/ZizoSpellCameraEffect.h"
#include "game/core/GameContext.h"
#include "game/core/GlobalFlowchart.h"
#include "game/core/TimeManager.h"
#include "game/core/services/EffectsService.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velmo;
using velmo::test::TestEngine;

namespace {

// Adds a spell effect to the stage's camera, since the tests need known timings: rise, stay and
// fade last 0.5 s each, 30 frames. It starts disabled, so a test can tell that its own request
// switched it on.
struct CameraEffects : ::testing::Test {
    std::unique_ptr<TestEngine> te;
    VelmoMainCamera* cam = nullptr;
    ZizoSpellCameraEffect* spell = nullptr;

    void SetUp() override {
        te = std::make_unique<TestEngine>("rooms-pipeline");
        ASSERT_TRUE(te->Scenes().LoadScene("Loader"));
        te->Step();
        ASSERT_TRUE(te->Scenes().LoadScene("CameraStage"));
        te->Step(2);
        cam = VelmoMainCamera::Instance();
        ASSERT_TRUE(cam);
        spell = cam->gameObject()->AddComponent<ZizoSpellCameraEffect>();
        spell->targetSetting.redOffset = {0.01f, 0};
        spell->targetSetting.blueOffset = {-0.01f, 0};
        spell->targetSetting.tint = Color(0.5f, 0, 1, 0.4f);
        spell->tweenInDuration = 0.5f;
        spell->stayDuration = 0.5f;
        spell->tweenOutDuration = 0.5f;
        spell->SetEnabled(false);
        cam->zizoSpellCameraEffect = Ref<ZizoSpellCameraEffect>(spell);
    }
};

} // namespace

TEST_F(CameraEffects, APassingSpellReleasesItsWaiterAfterTheStayAndThenFades) {
    int done = 0;
    spell->ShowEffect(true, false, [&] { ++done; });
    EXPECT_TRUE(spell->Enabled());
    te->Step(15);
    EXPECT_GT(spell->tweenValue, 0);
    EXPECT_LT(spell->tweenValue, 1);
    // With the 15 frames before, this makes 62: 30 for the rise, 30 for the stay and two to spare.
    // The 30 frames of fade have barely begun, so the effect is still enabled.
    te->Step(17 + 30); // risen, then the stay
    EXPECT_EQ(done, 1) << "released when the stay is over";
    EXPECT_TRUE(spell->Enabled()) << "before the fade has ended";
    te->Step(35);
    EXPECT_FALSE(spell->Enabled());
    EXPECT_EQ(spell->currentSetting.redOffset, Vec2(0, 0));
    EXPECT_FLOAT_EQ(spell->currentSetting.tint.a, 0);
    // Checked again after the fade, because its end must not release the waiter a second time.
    EXPECT_EQ(done, 1);
}

TEST_F(CameraEffects, ANewRequestReleasesTheFirstWaiterAndAHideFallsFromWhereItIs) {
    int first = 0;
    spell->ShowEffect(true, false, [&] { ++first; });
    te->Step(20);
    const float half = spell->tweenValue;
    // The strength must be truly part-way at the cut. Near 0 or 1, falling from the current value
    // would look the same as falling from full.
    ASSERT_GT(half, 0.05f);
    ASSERT_LT(half, 0.95f);
    spell->Hide(true);
    // No frame is stepped after the hide, so the release happens inside that call.
    EXPECT_EQ(first, 1) << "no block waits on a show that was cut short";
    float highest = 0;
    // The peak over all frames is kept, as a short jump up to full would be missed by looking at
    // the end alone. 40 frames outlast the 30 of the fade.
    for (int f = 0; f < 40; ++f) {
        te->Step();
        highest = std::max(highest, spell->tweenValue);
    }
    EXPECT_LE(highest, half + 1e-4f) << "never back up to full before falling";
    EXPECT_FALSE(spell->Enabled());
    EXPECT_FLOAT_EQ(spell->currentSetting.tint.a, 0) << "the tint rise was cancelled with the show";
}

TEST_F(CameraEffects, TheRiftSenseHoldsAtOnceWithItsGlitchAndTheResetHidesIt) {
    auto* rift = cam->gameObject()->AddComponent<RiftDetectedCameraEffect>();
    GameObject* glitchGo = te->Scenes().CreateGameObject("Glitch");
    auto* glitch = glitchGo->AddComponent<CameraFilter>();
    glitch->shader = "Glitch";
    glitch->camera = cam->mainCamera;
    glitch->SetEnabled(false);
    // The rift sense has no strength of its own: it drives the same spell effect as the spell and
    // adds the glitch filter, so both must be wired before it is shown.
    rift->zizoSpellCameraEffect = Ref<ZizoSpellCameraEffect>(spell);
    rift->glitch = Ref<CameraFilter>(glitch);
    cam->riftDetectedCameraEffect = Ref<RiftDetectedCameraEffect>(rift);

    rift->Show(false);
    EXPECT_FLOAT_EQ(spell->tweenValue, 1) << "full strength at once, no wobble";
    EXPECT_TRUE(glitch->Enabled());
    // Two seconds are longer than the spell's stay and fade together, so an effect with a time
    // limit would be gone.
    te->Step(120);
    EXPECT_FLOAT_EQ(spell->tweenValue, 1) << "it stays until hidden";

    // Paused, a new show with transition still animates; the stay of a passing one stands still.
    TimeManager::Instance().SetMainTimeScaleMultiplier(0);
    int passed = 0;
    spell->ShowEffect(true, false, [&] { ++passed; });
    // 40 frames would finish the 30 of the rise, and the 60 after them twice the stay. With the
    // time scale at 0, the rise still completes while the waiter remains unreleased.
    te->Step(40);
    EXPECT_GT(spell->tweenValue, 0.5f) << "risen in unscaled time";
    te->Step(60);
    EXPECT_EQ(passed, 0) << "the stay waits in scaled time";
    TimeManager::Instance().SetMainTimeScaleMultiplier(1);

    auto* effects = GameContext::Current()->Find<EffectsService>();
    // The camera itself is the registered effects service, so the reset through the service acts
    // on the effects wired above.
    ASSERT_EQ(effects, static_cast<EffectsService*>(cam));
    effects->HideRiftDetectedEffect();
    // The glitch goes off in the call, while the spell needs its 30-frame fade before it is
    // disabled.
    EXPECT_FALSE(glitch->Enabled());
    te->Step(40);
    EXPECT_FALSE(spell->Enabled());
}

TEST_F(CameraEffects, TheSepiaFilterTonesTheCameraImage) {
    GameObject* go = te->Scenes().CreateGameObject("Sepia");
    auto* sepia = go->AddComponent<CameraFilter>();
    sepia->shader = "Sepia";
    sepia->camera = cam->mainCamera;
    sepia->SetEnabled(false);
    cam->sepiaCameraEffect = Ref<CameraFilter>(sepia);
    // With a white background the pixel in the middle has a known colour before toning, so one
    // exact value can be compared.
    cam->mainCamera->backgroundColor = Color(1, 1, 1, 1);
    GameContext::Current()->Find<EffectsService>()->SetSepiaFilter(true);
    EXPECT_TRUE(sepia->Enabled()) << "switched at once";
    // The timeline variable keeps it on; the camera's white background is toned.
    GlobalFlowchart::GetFlowchart()->SetIntegerVariable("ch4_timelineIndex", 1);
    te->Step();
    // This is a reference to the engine's picture, not a copy, so the read after the next step
    // sees the new frame.
    const FrameBuffer& f = FrameBuffer::Of(te->engine().Frame());
    // White changes in a single byte, from FF to EF; with the filter off it is pure FF again.
    EXPECT_EQ(f.At(320, 180), 0xFFFFFFEFu);
    // The earlier direct switch does not hold the filter on: once the variable is 0, the next
    // frame turns it off.
    GlobalFlowchart::GetFlowchart()->SetIntegerVariable("ch4_timelineIndex", 0);
    te->Step();
    EXPECT_FALSE(sepia->Enabled());
    EXPECT_EQ(f.At(320, 180), 0xFFFFFFFFu);
}

TEST_F(CameraEffects, AnOverlappingShaderLerpReplacesTheFirst) {
    auto* lerp = te->Scenes().Find("Statue")->GetComponent<ShaderLerp>();
    lerp->DoLerp(1, 1);
    te->Step(30);
    lerp->DoLerp(0, 0.5f);
    // 30 + 40 frames go beyond the 60 of the first lerp. Had it run on, it would have finished at
    // 1 and overwritten the second one's 0.
    te->Step(40);
    EXPECT_FLOAT_EQ(lerp->desintegrateVal, 0) << "the first lerp no longer pulls it up";
    EXPECT_FALSE(lerp->doLerp);
    // The fallback of -1 cannot be mistaken for a result, so a 0 here was really written to the
    // material.
    EXPECT_FLOAT_EQ(lerp->targetRenderer->GetMaterial().GetFloat("_Desintegrate", -1), 0);
}

TEST_F(CameraEffects, TheBiteClosesBothPanelsAndOpensThemApart) {
    GameObject* root = te->Scenes().CreateGameObject("Bite");
    auto* bite = root->AddComponent<ScreenTransitionBite>();
    GameObject* top = te->Scenes().CreateGameObject("Top");
    GameObject* bottom = te->Scenes().CreateGameObject("Bottom");
    bite->transitionTop = Ref<RectTransform>(top->AddComponent<RectTransform>());
    bite->transitionBottom = Ref<RectTransform>(bottom->AddComponent<RectTransform>());
    // A duration of 0 puts the panels in their open places, 370 to either side, which gives the
    // closing a known start.
    bite->TransitionOpen(0);
    te->Step();
    EXPECT_FLOAT_EQ(bite->transitionTop->anchoredPosition.y, 370);
    EXPECT_FLOAT_EQ(bite->transitionBottom->anchoredPosition.y, -370);
    bite->TransitionClose(0.5f);
    // 10 of 30 frames leave the panels part-way; the 25 that follow pass the end, where both meet
    // at 0.
    te->Step(10);
    EXPECT_GT(bite->transitionTop->anchoredPosition.y, 0);
    te->Step(25);
    EXPECT_FLOAT_EQ(bite->transitionTop->anchoredPosition.y, 0);
    EXPECT_FLOAT_EQ(bite->transitionBottom->anchoredPosition.y, 0);
    cam->SetPosition({3, 2, -10});
    te->Step();
    EXPECT_FLOAT_EQ(root->transform.Position().x, cam->Position().x) << "it stays on the camera";
}

TEST_F(CameraEffects, APunchShakesTheViewAndAFlashWhitensTheScreen) {
    // A followed object would move the camera as well, and the offsets measured below would not be
    // the punch's alone.
    cam->ClearTrackedObject();
    cam->SetPosition({1, 1, -10});
    cam->Punch({10, 0}, 0.3f);
    float most = 0;
    bool flashed = false;
    cam->Flash(0.1f);
    // 40 frames cover the punch of 18 and the flash of about 6, so the checks after the loop see
    // the camera and the screen back at rest.
    for (int f = 0; f < 40; ++f) {
        te->Step();
        most = std::max(most, std::fabs(cam->Position().x - 1));
        EXPECT_FLOAT_EQ(cam->Position().y, 1) << "only the asked axis";
        // One white frame is enough, as the flash is short and the exact frame in which it peaks
        // does not matter.
        flashed |= FrameBuffer::Of(te->engine().Frame()).At(1, 1) == 0xFFFFFFFF;
    }
    EXPECT_GT(most, 0);
    // The punch is given in pixels, so its limit in world units is 10 divided by the pixels per
    // unit, with 1e-4 for rounding.
    EXPECT_LE(most, 10 / cam->mainCamera->PixelsPerUnit() + 1e-4f);
    EXPECT_EQ(cam->Position(), Vec3(1, 1, -10));
    EXPECT_TRUE(flashed);
    EXPECT_NE(FrameBuffer::Of(te->engine().Frame()).At(1, 1), 0xFFFFFFFFu);
}

TEST_F(CameraEffects, TheConnectorsFeedTheirSpritesShaderValues) {
    GameObject* go = te->Scenes().CreateGameObject("Shaded");
    auto* sr = go->AddComponent<SpriteRenderer>();
    auto* grey = go->AddComponent<SpriteGrayscaleController>();
    auto* multiply = go->AddComponent<ScreenMultiplyConnector>();
    auto* greyOut = go->AddComponent<GrayscaleTransparentController>();
    te->Step();
    grey->TweenGrayscale(1, 0.5f);
    // The colour is set on the sprite, not on the connector, which has to carry it over into the
    // material by itself.
    sr->color = Color(1, 0.5f, 0.25f, 1);
    greyOut->SetEffectAmount(0.7f);
    // A third of the 30-frame tween, so the value must lie strictly between its ends; the 30
    // frames below then run past its end.
    te->Step(10);
    const float partWay = sr->GetMaterial().GetFloat(SpriteGrayscaleController::VALUE, -1);
    EXPECT_GT(partWay, 0);
    EXPECT_LT(partWay, 1);
    te->Step(30);
    EXPECT_FLOAT_EQ(sr->GetMaterial().GetFloat(SpriteGrayscaleController::VALUE, -1), 1);
    EXPECT_EQ(sr->GetMaterial().GetColor(ScreenMultiplyConnector::COLOR), Color(1, 0.5f, 0.25f, 1));
    EXPECT_FLOAT_EQ(sr->GetMaterial().GetFloat(GrayscaleTransparentController::AMOUNT, -1), 0.7f);
    // The test never assigns this reference, so the connector has found the renderer on its own
    // object.
    EXPECT_TRUE(multiply->sr);
}
