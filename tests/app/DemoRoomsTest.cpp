// The bundled demo, run as the program: from an empty data folder it starts up, reaches the street, the
// player walks right (scripted keys) through the gate into the house, and the autosave holds the house's
// save point.
#include "support/AppRun.h"
#include "support/TestEngine.h"

#include "app/App.h"
#include "engine/core/JsonFile.h"
#include "engine/flow/SaveHistoryBase.h"
#include "engine/render/FrameBuffer.h"
#include "game/core/VelmoSaveManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace velmo;
using velmo::test::RunCli;
using velmo::test::TempDir;

TEST(AppDemoRooms, StartsUpAndWalksThroughAGateIntoTheSecondRoom) {
    TempDir dir("demo-rooms");
    const auto data = dir.path / "data", log = dir.path / "run.log", input = dir.path / "walk.txt";
    std::ofstream(input) << "200 key Right down\n";
    std::vector<std::string> args = {"--headless",
                                     "--frames",
                                     "900",
                                     "--data",
                                     data.string(),
                                     "--cache",
                                     (dir.path / "cache").string(),
                                     "--log",
                                     log.string(),
                                     "--input",
                                     input.string()};
    ASSERT_EQ(RunCli(args), EXIT_OK);

    std::ifstream in(log);
    std::string line;
    std::vector<std::string> seen;
    const char* texts[] = {
        "YieldInit STARTED", "All Banks loaded!",           "All sample data loaded!",
        "Initialized",       "Loaded scene 'LoadingScene'", "Loaded scene 'Street'",
        "Street reached",    "Loaded scene 'House'",        "House reached from the street"};
    size_t next = 0;
    while (std::getline(in, line)) {
        EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
        if (next < std::size(texts) && line.find(texts[next]) != std::string::npos)
            seen.push_back(texts[next++]);
    }
    EXPECT_EQ(seen, std::vector<std::string>(std::begin(texts), std::end(texts)));

    ASSERT_TRUE(std::filesystem::exists(data / "MainData.sav"));
    std::string text, error;
    ASSERT_TRUE(ReadTextFile(data / "Slot0.sav", text, error)) << error;
    MirelSaveData slot;
    ASSERT_TRUE(VelmoSaveManager::ParseSlot(text, slot, error)) << error;
    std::string key, scene, description;
    ASSERT_TRUE(SaveHistoryBase::ReadBaseSavePoint(slot.saveHistory.savePoint, key, scene, description));
    EXPECT_EQ(key, "House");
    EXPECT_EQ(scene, "House");
    EXPECT_GE(std::filesystem::last_write_time(data / "MainData.sav"),
              std::filesystem::last_write_time(data / "Slot0.sav"))
        << "the main file is written with the autosave";
}

// While the game starts up nothing of a room shows: no boy standing in the boot screen's empty colour.
TEST(AppDemoRooms, TheStartUpScreenShowsNoBoyBeforeTheFirstRoom) {
    TempDir dir("demo-boot");
    const auto shot = dir.path / "boot.png";
    ASSERT_EQ(RunCli({"--headless", "--frames", "41", "--data", (dir.path / "data").string(), "--cache",
                      (dir.path / "cache").string(), "--screenshot", "40:" + shot.string()}),
              EXIT_OK);
    FrameBuffer frame;
    std::string error;
    ASSERT_TRUE(FrameBuffer::LoadPng(shot, frame, error)) << error;
    const uint32_t background = frame.At(frame.Width() / 2, 40);
    int other = 0, firstX = -1, firstY = -1;
    // Inside the black frame the letterbox leaves round the picture.
    for (int y = 40; y < frame.Height() - 40; ++y)
        for (int x = 10; x < frame.Width() - 10; ++x)
            if (frame.At(x, y) != background && other++ == 0) firstX = x, firstY = y;
    EXPECT_EQ(other, 0) << "something is drawn on the start-up screen, from (" << firstX << ", " << firstY
                        << "): " << std::hex << frame.At(std::max(firstX, 0), std::max(firstY, 0)) << " on "
                        << background;
}

// Nothing of a room shows while the screen is covered: at launch the picture stays black until the first
// room fades in (it only ever brightens, so no empty sky fades out first), and while a room change has the
// eyes shut every pixel is black, the street's hint label and every other canvas of the room included.
// Only the loader's loading mark may show in the bottom-right corner.
TEST(AppDemoRooms, NothingOfARoomShowsWhileTheScreenIsCovered) {
    TempDir dir("demo-covered");
    const auto input = dir.path / "run.txt";
    std::ofstream(input) << "100 key Left Shift down\n100 key Right down\n"; // run into the house
    constexpr int LAST = 360, STEP = 2;
    std::vector<std::string> args = {"--headless",
                                     "--frames",
                                     std::to_string(LAST),
                                     "--data",
                                     (dir.path / "data").string(),
                                     "--cache",
                                     (dir.path / "cache").string(),
                                     "--input",
                                     input.string()};
    for (int f = STEP; f <= LAST; f += STEP) {
        args.push_back("--screenshot");
        args.push_back(std::to_string(f) + ":" + (dir.path / (std::to_string(f) + ".png")).string());
    }
    ASSERT_EQ(RunCli(args), EXIT_OK);

    constexpr uint32_t BLACK = 0xFF000000;
    constexpr int MARK_BOX = 40; // the loading mark's corner: white, fading in
    auto roomPixels = [&](const FrameBuffer& f) {
        int n = 0;
        for (int y = 0; y < f.Height(); ++y)
            for (int x = 0; x < f.Width(); ++x) {
                const uint32_t p = f.At(x, y);
                const bool grey = (p & 0xFF) == ((p >> 8) & 0xFF) && (p & 0xFF) == ((p >> 16) & 0xFF);
                const bool mark = grey && x >= f.Width() - MARK_BOX && y >= f.Height() - MARK_BOX;
                if (p != BLACK && !mark) ++n;
            }
        return n;
    };
    auto brightness = [](const FrameBuffer& f) {
        uint64_t sum = 0;
        for (int y = 0; y < f.Height(); ++y)
            for (int x = 0; x < f.Width(); ++x) {
                const uint32_t p = f.At(x, y);
                sum += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
            }
        return sum;
    };

    FrameBuffer f;
    std::string error;
    bool launching = true;
    uint64_t lastBrightness = 0;
    int blackAtLaunch = 0, shut = 0;
    for (int frame = STEP; frame <= LAST; frame += STEP) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        ASSERT_TRUE(FrameBuffer::LoadPng(dir.path / (std::to_string(frame) + ".png"), f, error)) << error;
        if (launching) {
            const uint64_t b = brightness(f);
            if (b == 0 || roomPixels(f) == 0) ++blackAtLaunch;
            EXPECT_GE(b + b / 100, lastBrightness) << "the launch picture darkened: something showed first";
            launching = b == 0 || b > lastBrightness; // until the room has faded in
            lastBrightness = b;
            continue;
        }
        // The eyelids meet across the middle: the eyes are shut.
        bool middleBlack = true;
        for (int x = 0; x < f.Width(); ++x)
            middleBlack = middleBlack && f.At(x, f.Height() / 2) == BLACK;
        if (!middleBlack) continue;
        ++shut;
        EXPECT_EQ(roomPixels(f), 0) << "the room shows while the eyes are shut";
    }
    EXPECT_GE(blackAtLaunch, 10) << "the launch is black until the first room";
    EXPECT_GE(shut, 10) << "the run into the house shuts the eyes for a while";
}
