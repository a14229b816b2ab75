// The bundled demo, run as the program: from an empty data folder the player walks to the neighbour near the
// street's right end and talks (Z). The first line types, Z completes it, Z advances; after the second line
// the choice of three opens at the boy and Right, Right, Z, Z picks the third answer (the first Z completes
// its typing). The balloon stands over the neighbour in the neighbour's colour and is kept 15 asset pixels
// inside the view's right edge.
#include "support/AppRun.h"
#include "support/TestEngine.h"

#include "app/App.h"
#include "engine/core/JsonFile.h"
#include "engine/render/FrameBuffer.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace velmo;
using velmo::test::RunCli;
using velmo::test::TempDir;

namespace {

constexpr uint32_t NPC_BALLOON = 0xFFD2D2D2; // the neighbour's colour (210, 210, 210)

} // namespace

TEST(AppDemoTalk, TalksToTheNeighbourAndPicksTheThirdOption) {
    TempDir dir("demo-talk");
    const auto data = dir.path / "data", log = dir.path / "run.log", input = dir.path / "talk.txt";
    const auto typing = dir.path / "typing.png", complete = dir.path / "complete.png",
               second = dir.path / "second.png", choice = dir.path / "choice.png";
    std::ofstream(input) << "200 key Right down\n460 key Right up\n"
                            "470 key Z down\n472 key Z up\n" // talk
                            "520 key Z down\n522 key Z up\n" // complete the first line
                            "560 key Z down\n562 key Z up\n" // advance
                            "640 key Z down\n642 key Z up\n" // complete the second line
                            "660 key Z down\n662 key Z up\n" // advance: the choice opens
                            "720 key Right down\n722 key Right up\n"
                            "740 key Right down\n742 key Right up\n"
                            "760 key Z down\n762 key Z up\n"  // the option still types: complete it
                            "790 key Z down\n792 key Z up\n"; // pick the third
    std::vector<std::string> args = {"--headless",
                                     "--frames",
                                     "830",
                                     "--data",
                                     data.string(),
                                     "--cache",
                                     (dir.path / "cache").string(),
                                     "--log",
                                     log.string(),
                                     "--input",
                                     input.string(),
                                     "--screenshot",
                                     "510:" + typing.string(),
                                     "--screenshot",
                                     "540:" + complete.string(),
                                     "--screenshot",
                                     "620:" + second.string(),
                                     "--screenshot",
                                     "700:" + choice.string()};
    ASSERT_EQ(RunCli(args), EXIT_OK);

    std::string text, error;
    ASSERT_TRUE(ReadTextFile(log, text, error)) << error;
    EXPECT_NE(text.find("Talking to the neighbour"), std::string::npos) << text;
    EXPECT_NE(text.find("The neighbour heard: bye"), std::string::npos) << text;
    EXPECT_EQ(text.find("The neighbour heard: thanks"), std::string::npos);
    EXPECT_EQ(text.find("The neighbour heard: why"), std::string::npos);
    EXPECT_EQ(text.find("Talking to the neighbour", text.find("Talking to the neighbour") + 1),
              std::string::npos)
        << "the Z that picked the answer started the talk again";
    EXPECT_EQ(text.find("[error]"), std::string::npos) << text;
    EXPECT_EQ(text.find("[warning] Invalid text tag"), std::string::npos) << text;

    FrameBuffer typed, done, next, menu;
    ASSERT_TRUE(FrameBuffer::LoadPng(typing, typed, error)) << error;
    ASSERT_TRUE(FrameBuffer::LoadPng(complete, done, error)) << error;
    ASSERT_TRUE(FrameBuffer::LoadPng(second, next, error)) << error;
    ASSERT_TRUE(FrameBuffer::LoadPng(choice, menu, error)) << error;

    // The completed first line is long enough to push the balloon against the right edge: the limit is
    // 15 asset pixels (30 frame pixels at 2x) inside the view, and the balloon snaps to a 0.03-unit grid.
    const velmo::test::ColourExtent b = velmo::test::FindColour(done, NPC_BALLOON);
    ASSERT_GT(b.count, 400) << "no balloon in the neighbour's colour";
    EXPECT_GE(b.maxX, done.Width() - 30 - 2);
    EXPECT_LE(b.maxX, done.Width() - 30);
    // Above the neighbour (standing at x = 4.6 units, 467 frame pixels) and above the ground.
    EXPECT_LT(b.minX, 467);
    EXPECT_LT(b.maxY, done.Height() / 2 + 80);

    // Completing the line showed more text than while typing: more dark text pixels inside the balloon.
    auto darkInside = [&](const FrameBuffer& f) {
        int n = 0;
        for (int y = b.minY; y <= b.maxY; ++y)
            for (int x = b.minX; x <= b.maxX; ++x)
                n += (f.At(x, y) & 0xFF) < 0x60 && ((f.At(x, y) >> 16) & 0xFF) < 0x60;
        return n;
    };
    EXPECT_GT(darkInside(done), darkInside(typed) + 50);
    // The second line is another text in the same colour.
    EXPECT_GT(velmo::test::FindColour(next, NPC_BALLOON).count, 200);
    EXPECT_NE(darkInside(next), darkInside(done));
    // The choice box replaces the balloon.
    EXPECT_LT(velmo::test::FindColour(menu, NPC_BALLOON).count, 50);
}
