// The frame and sprite shaders of the post-effect stage on small test cards, and the stage itself.
#include "support/TestEngine.h"

#include "engine/core/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFilter.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/FrameShaders.h"
#include "engine/render/Material.h"
#include "engine/render/PostEffectStage.h"
#include "engine/render/SpriteShading.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace velmo;
using velmo::test::TestEngine;

namespace {

constexpr uint32_t BLACK = 0xFF000000;
constexpr uint32_t WHITE = 0xFFFFFFFF;

std::string Hex(uint32_t v) {
    char b[16];
    std::snprintf(b, sizeof b, "%08X", v);
    return b;
}

// Black, with a white bar two pixels wide at x 100..101 over every row.
FrameBuffer BarCard() {
    FrameBuffer f(640, 360);
    f.Clear(BLACK);
    for (int y = 0; y < 360; ++y) {
        f.Set(100, y, WHITE);
        f.Set(101, y, WHITE);
    }
    return f;
}

} // namespace

TEST(PostEffects, ChromaticAberrationMovesEachChannelsCopyByItsOffset) {
    struct Case {
        const char* what;
        FrameShaders::Offset red, green, blue;
        int x, y;
        uint32_t argb;
    };
    // 0.05 of 640 is 32 pixels; y is up, so +0.1 of 360 moves a copy 36 rows up.
    const Case cases[] = {
        {"red copy 32 right", {0.05f, 0}, {}, {-0.05f, 0}, 132, 10, 0xFFFF0000},
        {"blue copy 32 left", {0.05f, 0}, {}, {-0.05f, 0}, 68, 10, 0xFF0000FF},
        {"green stays: the bar turns green", {0.05f, 0}, {}, {-0.05f, 0}, 100, 10, 0xFF00FF00},
        {"nothing between the copies", {0.05f, 0}, {}, {-0.05f, 0}, 120, 10, BLACK},
        {"an upward offset on a horizontal bar", {0, 0.1f}, {}, {}, 5, 164, 0xFFFF0000},
    };
    for (const Case& c : cases) {
        FrameBuffer f = BarCard();
        if (c.red.y != 0) { // the vertical case uses a horizontal bar at rows 200..201
            f.Clear(BLACK);
            for (int x = 0; x < 640; ++x) {
                f.Set(x, 200, WHITE);
                f.Set(x, 201, WHITE);
            }
        }
        FrameShaders::ChromaticAberration(f, c.red, c.green, c.blue, 1, Color(1, 1, 1, 0));
        EXPECT_EQ(Hex(f.At(c.x, c.y)), Hex(c.argb)) << c.what;
    }
}

TEST(PostEffects, ChromaticAlphaAndTintBlendOverThePlainFrame) {
    FrameBuffer f = BarCard();
    // Half the split over the plain frame: the red copy shows at half strength, the bar keeps half its red.
    FrameShaders::ChromaticAberration(f, {0.05f, 0}, {}, {}, 0.5f, Color(1, 1, 1, 0));
    EXPECT_EQ(Hex(f.At(132, 0)), "FF800000");
    EXPECT_EQ(Hex(f.At(100, 0)), "FF80FFFF");
    FrameBuffer g = BarCard();
    // No split, a half-alpha blue tint laid over everything.
    FrameShaders::ChromaticAberration(g, {}, {}, {}, 1, Color(0, 0, 1, 0.5f));
    EXPECT_EQ(Hex(g.At(0, 0)), "FF000080");
    EXPECT_EQ(Hex(g.At(100, 0)), "FF8080FF");
}

TEST(PostEffects, ToneShadersGiveTheirValues) {
    struct Case {
        const char* shader;
        uint32_t in, out;
    };
    const Case cases[] = {
        {"Sepia", 0xFFFFFFFF, 0xFFFFFFEF},     {"Sepia", 0xFF808080, 0xFFAD9A78},
        {"Sepia", 0xFFFF0000, 0xFF645945},     {"Sepia", 0xFF000000, 0xFF000000},
        {"Grayscale", 0xFFFF0000, 0xFF4C4C4C}, {"Grayscale", 0xFF00FF00, 0xFF969696},
        {"Multiply", 0xFFFFFFFF, 0xFF7FFF00},
    };
    for (const Case& c : cases) {
        FrameBuffer f(4, 2);
        f.Clear(c.in);
        Material m;
        m.shader = c.shader;
        m.SetColor("_Color", Color(0.5f, 1, 0, 1));
        ASSERT_TRUE(FrameShaders::Apply(m, f)) << c.shader;
        EXPECT_EQ(Hex(f.At(3, 1)), Hex(c.out)) << c.shader << " of " << Hex(c.in);
    }
    // Half the amount lands half way.
    FrameBuffer f(1, 1);
    f.Clear(0xFFFF0000);
    FrameShaders::Grayscale(f, 0.5f);
    EXPECT_EQ(Hex(f.At(0, 0)), "FFA62626");
    Material unknown;
    unknown.shader = "Hidden/Nothing";
    EXPECT_FALSE(FrameShaders::Apply(unknown, f));
}

TEST(PostEffects, TheGlitchTearsRowsTheSameWayForTheSameTime) {
    FrameBuffer a = BarCard(), b = BarCard(), c = BarCard();
    FrameShaders::Glitch(a, 1, 2.0f);
    FrameShaders::Glitch(b, 1, 2.01f); // the same fifteenth of a second
    FrameShaders::Glitch(c, 1, 2.5f);
    int moved = 0, differ = 0;
    for (int y = 0; y < 360; y += 2) { // even rows: no scanline dimming
        if (a.At(100, y) != WHITE) ++moved;
        if (a.At(100, y) != c.At(100, y)) ++differ;
        for (int x = 0; x < 640; x += 7)
            ASSERT_EQ(a.At(x, y), b.At(x, y));
        EXPECT_EQ(a.At(5, y) >> 24, 0xFFu) << "the alpha stays";
    }
    EXPECT_GT(moved, 10) << "some rows are torn sideways";
    EXPECT_LT(moved, 170) << "not all of them";
    EXPECT_GT(differ, 0) << "another moment tears other rows";
    FrameBuffer d = BarCard();
    FrameShaders::Glitch(d, 0, 2.0f);
    EXPECT_EQ(d.At(100, 1), WHITE) << "no intensity, no glitch";
}

TEST(PostEffects, SpriteShadersDrawThroughTheirMaterial) {
    // A 4 x 4 opaque red sprite drawn 1:1 at frame (10, 10) over a mid-grey frame.
    Texture tex(4, 4);
    for (int i = 0; i < 16; ++i)
        tex.Pixels()[i] = 0xFFFF0000;
    TexelToFrame map;
    map.ox = 10;
    map.oy = 10;
    struct Case {
        const char* shader;
        const char* param;
        float value;
        uint32_t inside, outside;
    };
    const Case cases[] = {
        {"SpriteGrayscale", "_GrayscaleValue", 1, 0xFF4C4C4C, 0xFF808080},
        {"SpriteGrayscale", "_GrayscaleValue", 0, 0xFFFF0000, 0xFF808080},
        {"Multiply", "", 0, 0xFF800000, 0xFF808080},
        {"Dissolve", "_Desintegrate", 1, 0xFF808080, 0xFF808080},
        {"Dissolve", "_Desintegrate", 0, 0xFFFF0000, 0xFF808080},
    };
    for (const Case& c : cases) {
        FrameBuffer f(32, 32);
        f.Clear(0xFF808080);
        Material m;
        m.shader = c.shader;
        if (*c.param) m.SetFloat(c.param, c.value);
        ASSERT_TRUE(SpriteShading::Blit(f, tex, {0, 0, 4, 4}, map, Color(1, 1, 1, 1), m)) << c.shader;
        EXPECT_EQ(Hex(f.At(11, 11)), Hex(c.inside)) << c.shader << " " << c.value;
        EXPECT_EQ(Hex(f.At(20, 20)), Hex(c.outside)) << c.shader;
    }
    // The grey-out greys what lies beneath (a red frame), not the sprite's own colour.
    FrameBuffer f(32, 32);
    f.Clear(0xFFFF0000);
    Material grey;
    grey.shader = "GrayscaleTransparent";
    grey.SetFloat("_EffectAmount", 1);
    SpriteShading::Blit(f, tex, {0, 0, 4, 4}, map, Color(1, 1, 1, 1), grey);
    EXPECT_EQ(Hex(f.At(11, 11)), "FF4C4C4C");
    EXPECT_EQ(Hex(f.At(20, 20)), "FFFF0000");
    // Half dissolved: part of the sprite is gone, part is left.
    Texture big(64, 64);
    for (int i = 0; i < 64 * 64; ++i)
        big.Pixels()[i] = 0xFFFF0000;
    FrameBuffer g(80, 80);
    g.Clear(BLACK);
    Material half;
    half.shader = "Dissolve";
    half.SetFloat("_Desintegrate", 0.5f);
    SpriteShading::Blit(g, big, {0, 0, 64, 64}, TexelToFrame{}, Color(1, 1, 1, 1), half);
    int gone = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            gone += g.At(x, y) == BLACK;
    EXPECT_GT(gone, 64 * 64 * 4 / 10);
    EXPECT_LT(gone, 64 * 64 * 6 / 10);
}

TEST(PostEffects, ACameraFilterRunsOnItsCameraWhileEnabled) {
    TestEngine te("render-basic");
    GameObject* go = te.Scenes().CreateGameObject("Cam");
    auto* cam = go->AddComponent<Camera>();
    cam->backgroundColor = Color(1, 0, 0, 1);
    auto* filter = go->AddComponent<CameraFilter>();
    filter->shader = "Grayscale";
    te.Step();
    const FrameBuffer& f = FrameBuffer::Of(te.engine().Frame());
    EXPECT_EQ(Hex(f.At(5, 5)), "FF4C4C4C");
    EXPECT_EQ(PostEffectStage::Get()->CountFor(cam), 1);
    filter->SetEnabled(false);
    te.Step();
    EXPECT_EQ(Hex(f.At(5, 5)), "FFFF0000");
    EXPECT_EQ(PostEffectStage::Get()->CountFor(cam), 0);
}

TEST(PostEffects, AFilterNamingNoShaderIsRefusedWithTheScene) {
    TestEngine te("render-basic");
    std::string error;
    EXPECT_FALSE(te.Scenes().LoadScene("BadFilter", LoadSceneMode::Single, &error));
    EXPECT_NE(error.find("field 'shader': unknown screen shader 'Sepai'"), std::string::npos) << error;
}
