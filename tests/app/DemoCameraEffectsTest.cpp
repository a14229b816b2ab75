// The demo town's camera and screen effects played by the real program: the bell's cut-scene in the lane
// (bars, centring and zoom, shake, tint, all undone) and the rift in the shed into the rift room (its colours
// drained, then back) and back.
// The scripts are tests/fixtures/demo-runs/bell-cutscene.txt and rift-walk.txt.
#include "support/AppRun.h"
#include "support/TestEngine.h"

#include "app/App.h"
#include "engine/render/FrameBuffer.h"

#include <gtest/gtest.h>

using namespace velmo;
using velmo::test::RunCli;
using velmo::test::TempDir;

namespace {

FrameBuffer Shot(const std::filesystem::path& png) {
    FrameBuffer f;
    std::string error;
    EXPECT_TRUE(FrameBuffer::LoadPng(png, f, error)) << error;
    return f;
}

std::vector<std::string> ArgsFor(const TempDir& dir, const char* script, int frames,
                                 const std::vector<std::pair<int, std::filesystem::path>>& shots) {
    std::vector<std::string> args = {
        "--headless",
        "--frames",
        std::to_string(frames),
        "--data",
        (dir.path / "data").string(),
        "--cache",
        (dir.path / "cache").string(),
        "--log",
        (dir.path / "run.log").string(),
        "--input",
        (std::filesystem::path(VELMO_FIXTURES_DIR) / "demo-runs" / script).string()};
    for (auto& [frame, path] : shots) {
        args.push_back("--screenshot");
        args.push_back(std::to_string(frame) + ":" + path.string());
    }
    return args;
}

} // namespace

TEST(AppDemoCameraEffects, TheBellPlaysItsCutSceneAndPutsEverythingBack) {
    TempDir dir("demo-bell");
    const auto before = dir.path / "before.png", zoomed = dir.path / "zoomed.png",
               tinted = dir.path / "tinted.png", after = dir.path / "after.png";
    ASSERT_EQ(RunCli(ArgsFor(dir, "bell-cutscene.txt", 1400,
                             {{700, before}, {885, zoomed}, {1110, tinted}, {1380, after}})),
              EXIT_OK);
    const std::string log = velmo::test::ReadFileText(dir.path / "run.log");
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
    EXPECT_EQ(velmo::test::FirstOutOfOrder(
                  log, {"Arrived in 'Lane'", "The bell rings: cut-scene", "The bell's cut-scene is over"}),
              "");
    const FrameBuffer a = Shot(before), z = Shot(zoomed), t = Shot(tinted), e = Shot(after);
    // The bars: 34 of 337.5 canvas units at the top and the bottom, against 25 at rest.
    EXPECT_EQ(z.At(320, 33), 0xFF000000u);
    EXPECT_NE(a.At(320, 33), 0xFF000000u);
    // The sky in the same place of the zoomed view warms under the tint, and is its own colour again at
    // the end.
    const uint32_t zoomedSky = z.At(320, 60);
    EXPECT_GT((t.At(320, 60) >> 16) & 0xFF, (zoomedSky >> 16) & 0xFF);
    EXPECT_LT(t.At(320, 60) & 0xFF, zoomedSky & 0xFF);
    EXPECT_EQ(e.At(320, 60), a.At(320, 60));
    EXPECT_EQ(e.At(320, 33), a.At(320, 33)) << "the bars are back at rest";
}

TEST(AppDemoCameraEffects, TheRiftSensesTheBoyAndTakesHimToTheRiftRoom) {
    TempDir dir("demo-rift");
    const auto sense = dir.path / "sense.png", drained = dir.path / "drained.png",
               room = dir.path / "room.png", bite = dir.path / "bite.png";
    ASSERT_EQ(RunCli(ArgsFor(dir, "rift-walk.txt", 3230,
                             {{2550, sense}, {2800, drained}, {3070, room}, {3152, bite}})),
              EXIT_OK);
    const std::string log = velmo::test::ReadFileText(dir.path / "run.log");
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
    EXPECT_EQ(velmo::test::FirstOutOfOrder(log, {"Shed key taken", "The rift opens", "Loaded scene 'Rift'",
                                                 "Arrived in 'Rift': EnterFrom_Shed", "Through the rift",
                                                 "Arrived in 'Shed': EnterFrom_Rift"}),
              "");
    // The glitch's scanlines: every second row of the wall is darker while the rift senses the boy; in the
    // room, once the sense has faded, neighbouring rows are alike again.
    const FrameBuffer s = Shot(sense), r = Shot(room);
    EXPECT_NE(s.At(320, 150), s.At(320, 151));
    EXPECT_EQ(r.At(320, 150), r.At(320, 151));
    // Coming through, the room is drained of its colours (the grey-out over the screen) and they come back.
    const uint32_t grey = Shot(drained).At(320, 150), wall = r.At(320, 150);
    EXPECT_GT(grey & 0xFF, 16u) << "grey, not the loader's black";
    EXPECT_EQ((grey >> 16) & 0xFF, grey & 0xFF);
    EXPECT_EQ((grey >> 8) & 0xFF, grey & 0xFF);
    EXPECT_NE((wall >> 16) & 0xFF, wall & 0xFF);
    // The way back closes like a bite: black from above and below, the room still between.
    const FrameBuffer b = Shot(bite);
    EXPECT_EQ(b.At(320, 40), 0xFF000000u);
    EXPECT_EQ(b.At(320, 320), 0xFF000000u);
    EXPECT_EQ(b.At(320, 150), r.At(320, 150));
}
