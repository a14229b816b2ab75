#include "support/TestEngine.h"

#include "engine/core/Resources.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace velmo;
using velmo::test::TempDir;
using velmo::test::TestEngine;

TEST(RenderSprites, SheetsSpritesAndPlainImagesLoad) {
    TestEngine te("render-basic");
    Resources& res = te.engine().GetResources();

    auto sheet = res.Load<SpriteSheet>("Pix");
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->All().size(), 4u);
    auto rg = res.Load<Sprite>("Pix#rg");
    ASSERT_TRUE(rg);
    EXPECT_EQ(rg, sheet->Get("rg")); // the same object, through the cache
    EXPECT_EQ(rg->Path(), "Pix#rg");
    EXPECT_EQ(rg->Name(), "rg");
    EXPECT_EQ(rg->TypeName(), "Sprite");
    EXPECT_EQ(rg->rect.w, 2);
    EXPECT_EQ(rg->pivot, Vec2(0, 0)); // the sheet's default
    EXPECT_EQ(res.Load<Sprite>("Pix#centred")->pivot, Vec2(0.5f, 0.5f));
    // Premultiplied on load: the half-alpha white texel.
    EXPECT_EQ(sheet->GetTexture()->Pixels()[3], 0x80808080u);

    auto single = res.Load<Sprite>("Single");
    ASSERT_TRUE(single);
    EXPECT_EQ(single->rect.x, 1);
    EXPECT_EQ(single->rect.w, 3);
    EXPECT_FLOAT_EQ(single->WorldSize().x, 3.0f / 16.0f);

    // A PNG without JSON is one sprite of the whole image.
    auto tiny = res.Load<Sprite>("Bad/Tiny");
    ASSERT_TRUE(tiny);
    EXPECT_EQ(tiny->rect.w, 2);
    EXPECT_EQ(tiny->pixelsPerUnit, Sprite::DEFAULT_PIXELS_PER_UNIT);
    EXPECT_EQ(tiny->pivot, Vec2(0.5f, 0.5f));
}

TEST(RenderSprites, BadSheetsAndClipsAreContentErrors) {
    TestEngine te("render-basic");
    Resources& res = te.engine().GetResources();
    struct Case {
        const char* path;
        const char* message;
    };
    const Case cases[] = {
        {"Bad/RectOutside", "'rect' [1, 1, 2, 2] lies outside the 2x2 image"},
        {"Bad/MissingTexture", "cannot read image 'Nope.png'"},
        {"Bad/OutsideFolder", "must name a .png file beside it, got '../Pix.png'"},
        {"Bad/DuplicateName", "the name 'a' is used twice"},
        {"Bad/NoSprites", "needs at least one entry in 'sprites'"},
        {"Bad/ZeroScale", "'pixelsPerUnit' must be above 0"},
        {"Bad/BrokenImage", "cannot read image 'Broken.png': not a PNG file"},
        {"Bad/ShortRect", "'rect' must be [x, y, width, height]"},
        {"Bad/MisspeltField", "unknown field 'sprite'"},
        {"Bad/HashInName", "'name' must be set and hold neither '#' nor '/'"},
        {"Bad/EventOutside", "time 2.000000 lies outside the clip"},
        {"Bad/MissingFrame", "Resource 'Pix' has no part 'nope'"},
        {"Bad/UnknownState", "there is no state 'nowhere'"},
        {"Bad/ModeMismatch", "mode 'Greater' does not fit the parameter 'b'"},
        {"Pix#nope", "Resource 'Pix' has no part 'nope'"},
        {"Pix#", "Resource 'Pix' has no part ''"},
        {"Bad/Broken", "cannot read image 'Broken.png': not a PNG file"},
        {"Bad/HugeChunk", "cannot read image 'HugeChunk.png': chunk 'IDAT' runs past the end of the file"},
        {"Bad/TooWide", "cannot read image 'TooWide.png': its size 100000x1 is outside 1..8192"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(res.LoadAsset(c.path, &error), nullptr) << c.path;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.path << ": " << error;
    }
    // The file is named in sheet errors.
    std::string error;
    res.LoadAsset("Bad/DuplicateName", &error);
    EXPECT_NE(error.find("Resources/Bad/DuplicateName.json"), std::string::npos) << error;

    // A scene naming a sorting layer that does not exist is refused by name.
    EXPECT_FALSE(te.Scenes().LoadScene("BadLayer", LoadSceneMode::Single, &error));
    EXPECT_NE(error.find("unknown sorting layer 'Front'"), std::string::npos) << error;
    EXPECT_NE(error.find("Box"), std::string::npos) << error;
}

TEST(RenderScreenshot, PngRoundTripKeepsEveryPixel) {
    TempDir dir("render-png");
    FrameBuffer frame(37, 21);
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            frame.Set(x, y,
                      0xFF000000u |
                          static_cast<uint32_t>((x * 7) << 16 | (y * 11) << 8 | ((x ^ y) * 5 & 0xFF)));
    std::string error;
    const auto path = dir.path / "shots" / "frame.png";
    ASSERT_TRUE(frame.SavePng(path, error)) << error;
    FrameBuffer back;
    ASSERT_TRUE(FrameBuffer::LoadPng(path, back, error)) << error;
    ASSERT_EQ(back.Width(), 37);
    ASSERT_EQ(back.Height(), 21);
    EXPECT_TRUE(std::equal(frame.Pixels(), frame.Pixels() + 37 * 21, back.Pixels()));

    // The same file read as a texture gives the same opaque pixels.
    auto tex = Texture::LoadPng(path, error);
    ASSERT_TRUE(tex) << error;
    EXPECT_TRUE(std::equal(frame.Pixels(), frame.Pixels() + 37 * 21, tex->Pixels()));

    // A damaged file is an error, not a crash.
    std::ofstream(dir.path / "cut.png", std::ios::binary) << "\x89PNG\r\n\x1a\n";
    EXPECT_FALSE(FrameBuffer::LoadPng(dir.path / "cut.png", back, error));
    EXPECT_FALSE(Texture::LoadPng(dir.path / "cut.png", error));
    EXPECT_FALSE(frame.SavePng(dir.path / "cut.png" / "inside-a-file.png", error));
}
