// The bundled demo's text at phone size, run as the program in both languages: the neighbour's long
// greeting reads with letters at least 11 px tall of the 360 (2 mm on a 6-inch phone held sideways), and
// wraps inside its balloon, which stays inside the view.
#include "support/AppRun.h"
#include "support/TestEngine.h"

#include "app/App.h"
#include "engine/render/FrameBuffer.h"
#include "game/core/VelmoSaveDataFormat.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

using namespace velmo;
using velmo::test::RunCli;
using velmo::test::TempDir;

namespace {

constexpr uint32_t NPC_BALLOON = 0xFFD2D2D2; // the neighbour's colour (210, 210, 210)

// The town walk's talk: walk to the neighbour, talk (Z), complete the greeting (Z); a shot of it complete.
FrameBuffer Greeting(const std::filesystem::path& dir, const std::optional<std::string>& language) {
    const auto data = dir / "data", input = dir / "talk.txt", png = dir / "greeting.png";
    std::filesystem::create_directories(data);
    if (language) {
        VelmoSaveData main;
        main.activeLanguage = language;
        std::vector<uint8_t> bytes;
        std::string error;
        EXPECT_TRUE(VelmoSaveDataFormat::Encode(main, bytes, error));
        std::ofstream(data / "MainData.sav", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::ofstream(input) << "200 key Right down\n425 key Right up\n470 key Z down\n472 key Z up\n"
                            "520 key Z down\n522 key Z up\n";
    EXPECT_EQ(
        RunCli({"--headless", "--frames", "541", "--data", data.string(), "--cache", (dir / "cache").string(),
                "--input", input.string(), "--screenshot", "540:" + png.string()}),
        EXIT_OK);
    FrameBuffer f;
    std::string error;
    EXPECT_TRUE(FrameBuffer::LoadPng(png, f, error)) << error;
    return f;
}

bool Ink(uint32_t p) {
    return ((p >> 16) & 0xFF) < 100 && ((p >> 8) & 0xFF) < 100 && (p & 0xFF) < 100;
}

} // namespace

TEST(AppDemoText, TheGreetingReadsAtPhoneSizeInsideItsBalloonInBothLanguages) {
    for (const char* language : {"English", "Japanese"}) {
        SCOPED_TRACE(language);
        TempDir dir(std::string("demo-text-") + language);
        const FrameBuffer f = Greeting(dir.path, std::string(language));
        const velmo::test::ColourExtent balloon = velmo::test::FindColour(f, NPC_BALLOON);
        ASSERT_GT(balloon.count, 400) << "the neighbour's balloon shows";
        // The view keeps dialogue boxes 15 asset pixels (30 frame pixels) from its sides, 25 (50) from its
        // top.
        EXPECT_GE(balloon.minX, 30);
        EXPECT_LE(balloon.maxX, f.Width() - 30);
        EXPECT_GE(balloon.minY, 50);
        // The balloon's body ends at its bottom edge, the last row the frame's colour crosses; below it only
        // the tail points down to the speaker, and the street shows beside it (the lamp post).
        int bodyBottom = balloon.minY;
        for (int y = balloon.minY; y <= balloon.maxY; ++y) {
            int across = 0;
            for (int x = balloon.minX; x <= balloon.maxX; ++x)
                across += f.At(x, y) == NPC_BALLOON;
            if (2 * across > balloon.maxX - balloon.minX) bodyBottom = y;
        }
        // The text's ink: inside the balloon's frame, and none just outside it.
        int inkTop = f.Height(), inkBottom = -1, inkLeft = f.Width(), inkRight = -1, outside = 0;
        for (int y = balloon.minY; y <= bodyBottom; ++y)
            for (int x = balloon.minX - 20; x <= balloon.maxX + 20; ++x) {
                if (!Ink(f.At(x, y))) continue;
                if (x <= balloon.minX || x >= balloon.maxX) {
                    ++outside;
                    continue;
                }
                inkTop = std::min(inkTop, y), inkBottom = std::max(inkBottom, y);
                inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
            }
        ASSERT_GE(inkBottom, 0) << "the greeting's text shows";
        EXPECT_EQ(outside, 0) << "text sticks out of the balloon";
        EXPECT_GT(inkLeft, balloon.minX + 2);
        EXPECT_LT(inkRight, balloon.maxX - 2);
        EXPECT_GT(inkTop, balloon.minY + 2);
        EXPECT_LT(inkBottom, bodyBottom - 2);
        EXPECT_GE(inkBottom - inkTop, 3 * 11) << "a long line wraps into several lines";
        // The first line: the rows from the first ink to the next row without any; its first letter ("G",
        // "こ"): the columns from its first ink to the next column without any.
        auto rowHasInk = [&](int y) {
            for (int x = balloon.minX + 1; x < balloon.maxX; ++x)
                if (Ink(f.At(x, y))) return true;
            return false;
        };
        int lineBottom = inkTop;
        while (lineBottom + 1 < bodyBottom && rowHasInk(lineBottom + 1))
            ++lineBottom;
        auto columnInk = [&](int x, int& top, int& bottom) {
            bool any = false;
            for (int y = inkTop; y <= lineBottom; ++y)
                if (Ink(f.At(x, y))) any = true, top = std::min(top, y), bottom = std::max(bottom, y);
            return any;
        };
        int letterTop = f.Height(), letterBottom = -1, x = balloon.minX + 1;
        while (x < balloon.maxX && !columnInk(x, letterTop, letterBottom))
            ++x;
        while (x < balloon.maxX && columnInk(x, letterTop, letterBottom))
            ++x;
        EXPECT_GE(letterBottom - letterTop + 1, 11) << "the first letter is too small to read on a phone";
    }
}
