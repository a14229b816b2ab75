// The bundled demo, run as the program: from an empty data folder the player walks to the neighbour in the
// street, talks (Z), completes and advances the line (Z, Z), and picks the third option with Right, Right, Z;
// the log shows the third option's block ran and the balloon is on screen while the line shows.
#include "support/TestEngine.h"

#include "app/App.h"
#include "engine/core/JsonFile.h"
#include "engine/render/FrameBuffer.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace velmo;
using velmo::test::TempDir;

TEST(AppDemoTalk, TalksToTheNeighbourAndPicksTheThirdOption) {
    TempDir dir("demo-talk");
    const auto data = dir.path / "data", log = dir.path / "run.log", input = dir.path / "talk.txt";
    const auto before = dir.path / "before.png", during = dir.path / "during.png";
    std::ofstream(input) << "200 key Right down\n"
                            "250 key Right up\n"
                            "270 key Z down\n"
                            "272 key Z up\n"
                            "300 key Z down\n"
                            "302 key Z up\n"
                            "330 key Z down\n"
                            "332 key Z up\n"
                            "400 key Right down\n"
                            "402 key Right up\n"
                            "420 key Right down\n"
                            "422 key Right up\n"
                            "440 key Z down\n"
                            "442 key Z up\n";
    std::vector<std::string> args = {"velmo",        "--headless",
                                     "--frames",     "480",
                                     "--data",       data.string(),
                                     "--cache",      (dir.path / "cache").string(),
                                     "--log",        log.string(),
                                     "--input",      input.string(),
                                     "--screenshot", "268:" + before.string(),
                                     "--screenshot", "295:" + during.string()};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    ASSERT_EQ(RunVelmo(static_cast<int>(argv.size()), argv.data()), EXIT_OK);

    std::string text, error;
    ASSERT_TRUE(ReadTextFile(log, text, error)) << error;
    EXPECT_NE(text.find("Talking to the neighbour"), std::string::npos) << text;
    EXPECT_NE(text.find("The neighbour heard: bye"), std::string::npos) << text;
    EXPECT_EQ(text.find("The neighbour heard: thanks"), std::string::npos);
    EXPECT_EQ(text.find("The neighbour heard: why"), std::string::npos);
    EXPECT_EQ(text.find("[error]"), std::string::npos) << text;

    // The balloon hangs from the top middle of the screen while the line shows.
    FrameBuffer a, b;
    ASSERT_TRUE(FrameBuffer::LoadPng(before, a, error)) << error;
    ASSERT_TRUE(FrameBuffer::LoadPng(during, b, error)) << error;
    int changed = 0;
    for (int y = 0; y < a.Height() / 3; ++y)
        for (int x = a.Width() / 3; x < 2 * a.Width() / 3; ++x)
            changed += a.At(x, y) != b.At(x, y);
    EXPECT_GT(changed, 1000);
}
