// The program, headless, with touches only, on the say fixture's room Tap: a line types in the balloon in the
// middle of the screen; a tap in the corner does nothing, a tap on the balloon shows the whole line, the
// next tap ends it and the second line begins.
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
constexpr uint32_t PANEL = 0xFFD2D2D2; // an NPC line's colour
} // namespace

TEST(AppTouchAdvance, TappingTheBalloonCompletesThenAdvancesALine) {
    TempDir dir("touch-advance");
    const auto log = dir.path / "run.log", input = dir.path / "taps.txt";
    const auto typing = dir.path / "typing.png", complete = dir.path / "complete.png";
    std::ofstream(input) << "20 touch 0.05 0.05 down\n21 touch 0.05 0.05 up\n" // beside the balloon
                            "40 touch 0.5 0.5 down\n41 touch 0.5 0.5 up\n"     // completes the line
                            "70 touch 0.5 0.5 down\n71 touch 0.5 0.5 up\n";    // ends it
    ASSERT_EQ(RunCli({"--headless", "--frames", "100", "--content", VELMO_FIXTURES_DIR "/dialogue-say",
                      "--scene", "Tap", "--data", (dir.path / "data").string(), "--cache",
                      (dir.path / "cache").string(), "--log", log.string(), "--input", input.string(),
                      "--screenshot", "38:" + typing.string(), "--screenshot", "60:" + complete.string()}),
              EXIT_OK);
    std::string text, error;
    ASSERT_TRUE(ReadTextFile(log, text, error)) << error;
    EXPECT_EQ(text.find("[error]"), std::string::npos) << text;
    EXPECT_NE(text.find("first line over"), std::string::npos) << text;
    EXPECT_EQ(text.find("second line over"), std::string::npos) << text;

    FrameBuffer typed, done;
    ASSERT_TRUE(FrameBuffer::LoadPng(typing, typed, error)) << error;
    ASSERT_TRUE(FrameBuffer::LoadPng(complete, done, error)) << error;
    const velmo::test::ColourExtent b = velmo::test::FindColour(done, PANEL);
    ASSERT_GT(b.count, 400) << "no balloon";
    auto darkInside = [&](const FrameBuffer& f) {
        int n = 0;
        for (int y = b.minY; y <= b.maxY; ++y)
            for (int x = b.minX; x <= b.maxX; ++x)
                n += (f.At(x, y) & 0xFF) < 0x80;
        return n;
    };
    // Still typing before the tap on the balloon (the corner tap did not complete it), all of it after.
    EXPECT_GT(darkInside(done), darkInside(typed) + 100);
}
