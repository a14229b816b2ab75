#include "support/TestEngine.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmo;
using velmo::test::TestEngine;

namespace {

// The Sorting scene's camera shows one world unit per frame pixel, so the world cell (x, y) is the frame
// pixel (320 + x, 179 - y).
uint32_t Px(const FrameBuffer& f, int x, int y) {
    return f.At(320 + x, 179 - y);
}

std::string Hex(uint32_t v) {
    char b[16];
    std::snprintf(b, sizeof b, "%08X", v);
    return b;
}

constexpr uint32_t BLUE = 0xFF0000FF; // the camera's background
constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t GREEN = 0xFF00FF00;

} // namespace

TEST(RenderFrame, SortingMirrorTintAndAlphaPixels) {
    TestEngine te("render-basic");
    std::string error;
    ASSERT_TRUE(te.Scenes().LoadScene("Sorting", LoadSceneMode::Single, &error)) << error;
    te.Step(1);
    const FrameBuffer& f = FrameBuffer::Of(te.engine().Frame());
    struct Case {
        const char* what;
        int x, y;
        uint32_t argb;
    };
    const Case cases[] = {
        {"plain left texel", 0, 0, RED},
        {"plain right texel", 1, 0, GREEN},
        {"nothing beside it", 2, 0, BLUE},
        {"mirrored about the pivot: red ends on the left of it", 9, 0, RED},
        {"mirrored: green further left", 8, 0, GREEN},
        {"mirrored: nothing right of the pivot", 10, 0, BLUE},
        // flipY and a y scale of 2 put the sprite below its pivot; the half-alpha red tint gives
        // red texels 128 of red over 127 of the blue, and turns green texels black at half alpha.
        {"flipped down, tinted red at half alpha", 12, -1, 0xFF80007F},
        {"flipped down, second row", 12, -2, 0xFF80007F},
        {"green texel under a red tint", 13, -1, 0xFF00007F},
        {"nothing above a downward flip", 12, 0, BLUE},
        {"scaled x3: red covers three pixels", 2, 11, RED},
        {"scaled x3: then green", 3, 10, GREEN},
        {"scaled x3: ends after six", 6, 10, BLUE},
        {"turned 90 degrees: red below", -1, 20, RED},
        {"turned 90 degrees: green above", -1, 21, GREEN},
        {"turned: nothing right of the pivot", 0, 20, BLUE},
        {"a later layer beats a higher order", 20, 0, RED},
        {"a higher order beats creation", 22, 0, GREEN},
        {"nearer z is drawn over farther z", 24, 0, GREEN},
        {"equal keys: created later on top", 26, 0, GREEN},
        {"white at half alpha over blue", 30, 0, 0xFF7F7FFF},
        {"colour tint, opaque", 32, 0, 0xFFFF7F00},
        {"half-transparent texel over blue", 34, 0, 0xFF8080FF},
        {"inactive objects are not drawn", 36, 0, BLUE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex(Px(f, c.x, c.y)), Hex(c.argb)) << c.what;

    // The frame is the same on every run and after any number of frames.
    std::vector<uint32_t> first(f.Pixels(), f.Pixels() + f.Width() * f.Height());
    te.Step(3);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), f.Pixels()));
}

TEST(RenderFrame, CamerasDrawInDepthOrderWithOverlaysAndPasses) {
    TestEngine te("render-basic");
    std::string error;
    ASSERT_TRUE(te.Scenes().LoadScene("Sorting", LoadSceneMode::Single, &error)) << error;
    Renderer* renderer = Renderer::Get();
    ASSERT_NE(renderer, nullptr);
    Camera* main = Camera::Main();
    ASSERT_NE(main, nullptr);
    main->cullingLayers = {"Background", "Midground", "Default", "Characters", "Foreground", "Effects"};

    // A second camera over the first: it keeps the first one's image and draws only the Overlay layer.
    GameObject* uiGo = te.Scenes().CreateGameObject("UI Camera");
    auto* ui = uiGo->AddComponent<Camera>();
    ui->depth = 1;
    ui->clearFlags = CameraClearFlags::Nothing;
    ui->orthographicSize = 180;
    ui->cullingLayers = {"Overlay"};
    GameObject* badge = te.Scenes().CreateGameObject("Badge");
    badge->transform.localPosition = {0, 0, 0};
    auto* sr = badge->AddComponent<SpriteRenderer>();
    sr->sprite = te.engine().GetResources().Load<Sprite>("Pix#white");
    sr->sortingLayer = "Overlay";

    std::vector<std::string> calls;
    auto name = [](Camera* c) { return c ? c->gameObject()->name : std::string("screen"); };
    renderer->AddOverlayDrawer([&](Camera* c, FrameBuffer&) { calls.push_back("overlay " + name(c)); });
    int invert = renderer->AddPostPass("invert-first-pixel", [&](Camera* c, FrameBuffer& fb) {
        calls.push_back("pass " + name(c));
        if (!c) fb.Set(0, 0, ~fb.At(0, 0) | 0xFF000000u);
    });
    renderer->AddPostPass(
        "early", [&](Camera* c, FrameBuffer&) { calls.push_back("early " + name(c)); }, -1);

    te.Step(1);
    const std::vector<std::string> expected = {"overlay Camera",    "early Camera",    "pass Camera",
                                               "overlay UI Camera", "early UI Camera", "pass UI Camera",
                                               "overlay screen",    "early screen",    "pass screen"};
    EXPECT_EQ(calls, expected);
    const FrameBuffer& f = FrameBuffer::Of(te.engine().Frame());
    // The Overlay-layer sprite is drawn by the UI camera only, over the first camera's red texel.
    EXPECT_EQ(Hex(Px(f, 0, 0)), "FFFFFFFF");
    EXPECT_EQ(Hex(Px(f, 1, 0)), Hex(GREEN));
    EXPECT_EQ(Hex(f.At(0, 0)), Hex(~BLUE | 0xFF000000u)); // the screen pass ran last
    EXPECT_EQ(renderer->PostPassNames(), (std::vector<std::string>{"early", "invert-first-pixel"}));

    renderer->RemovePostPass(invert);
    ui->SetEnabled(false);
    calls.clear();
    te.Step(1);
    EXPECT_EQ(Hex(Px(f, 0, 0)), Hex(RED));
    EXPECT_EQ(calls.size(), 4u); // one camera and the screen, one overlay and one pass each
}

// What covers the screen (the "Cover" layer) is drawn over every canvas, screen and world ones alike, and
// under the drawers ordered above the covers (a loader's fader and loading mark).
TEST(RenderFrame, CoversHideEveryCanvasButNotTheDrawersAboveThem) {
    TestEngine te("render-basic");
    std::string error;
    ASSERT_TRUE(te.Scenes().LoadScene("Sorting", LoadSceneMode::Single, &error)) << error;
    // The screen canvas's panel fills the frame's left half, the world canvas's (-10..10, -10..10).
    auto canvasWithPanel = [&](const char* name, CanvasRenderMode mode, Color colour) {
        GameObject* go = te.Scenes().CreateGameObject(name);
        go->AddComponent<Canvas>()->renderMode = mode;
        GameObject* panel = te.Scenes().CreateGameObject("Panel", go);
        auto& rt = RectTransform::Of(*panel);
        rt.anchorMin = {0, 0};
        rt.anchorMax = {mode == CanvasRenderMode::WorldSpace ? 1.0f : 0.5f, 1};
        rt.sizeDelta = {0, 0};
        if (mode == CanvasRenderMode::WorldSpace) RectTransform::Of(*go).sizeDelta = {20, 20};
        panel->AddComponent<Image>()->color = colour;
    };
    canvasWithPanel("Screen UI", CanvasRenderMode::ScreenSpaceOverlay, Color{0, 1, 0, 1});
    canvasWithPanel("World UI", CanvasRenderMode::WorldSpace, Color{1, 0, 0, 1});
    GameObject* lid = te.Scenes().CreateGameObject("Lid");
    lid->transform.localPosition = {-40, 0, 0};
    lid->transform.localScale = {80, 4, 1};
    auto* sr = lid->AddComponent<SpriteRenderer>();
    sr->sprite = te.engine().GetResources().Load<Sprite>("Pix#white");
    sr->sortingLayer = "Cover";
    Renderer::Get()->AddOverlayDrawer(
        [](Camera* c, FrameBuffer& fb) {
            if (!c) fb.Set(320, 178, 0xFF123456);
        },
        Renderer::COVER_ORDER + 1);
    te.Step(2);
    const FrameBuffer& f = FrameBuffer::Of(te.engine().Frame());
    EXPECT_EQ(Hex(Px(f, -30, -2)), Hex(GREEN)) << "below the lid the screen canvas shows";
    EXPECT_EQ(Hex(Px(f, 5, -2)), Hex(RED)) << "and the world canvas";
    EXPECT_EQ(Hex(Px(f, -30, 2)), "FFFFFFFF") << "the cover is over the screen canvas";
    EXPECT_EQ(Hex(Px(f, 5, 2)), "FFFFFFFF") << "and over the world canvas";
    EXPECT_EQ(Hex(Px(f, 0, 1)), "FF123456") << "a drawer above the covers is over them";
}

TEST(RenderFrame, NoCameraLeavesTheFrameBlack) {
    TestEngine te("render-basic");
    te.Step(1);
    const FrameBuffer& f = FrameBuffer::Of(te.engine().Frame());
    EXPECT_EQ(f.At(0, 0), 0xFF000000u);
    EXPECT_EQ(Camera::Main(), nullptr);
}
