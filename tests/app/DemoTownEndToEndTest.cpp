// The demo town played end to end by the real program from an empty data folder: start-up, the street,
// the neighbour's talk and the choice, the lane whose way to the shed the talk opened, the shed and its key.
// The script is tests/fixtures/demo-runs/town-walk.txt (the windowed-run check plays it too); the same walk
// by touch alone is town-walk-touch.txt.
#include "support/AppRun.h"
#include "support/TestEngine.h"

#include "app/App.h"
#include "engine/core/JsonFile.h"
#include "engine/flow/FlowchartData.h"
#include "engine/render/FrameBuffer.h"
#include "game/core/SavePointData.h"
#include "game/core/VelmoSaveDataFormat.h"
#include "game/core/VelmoSaveManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace velmo;
using velmo::test::RunCli;
using velmo::test::TempDir;

namespace {

constexpr uint32_t NPC_BALLOON = 0xFFD2D2D2;  // the neighbour's colour (210, 210, 210)
constexpr uint32_t ZUZU_BALLOON = 0xFF7B7EC5; // the boy's colour (123, 126, 197)

// Plays a town-walk script from an empty data folder and checks the rooms, the variables, the autosave and
// the balloons; `extra` adds screenshots (FRAME:PNG) of the caller's.
void ExpectTheTownWalk(const TempDir& dir, const std::string& scriptName,
                       const std::vector<std::string>& extra = {}) {
    const auto data = dir.path / "data", log = dir.path / "run.log";
    const auto script = std::filesystem::path(VELMO_FIXTURES_DIR) / "demo-runs" / scriptName;
    const auto neighbour = dir.path / "neighbour.png", boy = dir.path / "boy.png",
               shed = dir.path / "shed.png";
    std::vector<std::string> args = {"--headless",
                                     "--frames",
                                     "2230",
                                     "--data",
                                     data.string(),
                                     "--cache",
                                     (dir.path / "cache").string(),
                                     "--log",
                                     log.string(),
                                     "--input",
                                     script.string(),
                                     "--screenshot",
                                     "540:" + neighbour.string(),
                                     "--screenshot",
                                     "790:" + boy.string(),
                                     "--screenshot",
                                     "2150:" + shed.string()};
    for (const std::string& shot : extra) {
        args.push_back("--screenshot");
        args.push_back(shot);
    }
    ASSERT_EQ(RunCli(args), EXIT_OK);

    std::string text, error;
    ASSERT_TRUE(ReadTextFile(log, text, error)) << error;
    EXPECT_EQ(text.find("[error]"), std::string::npos) << text;
    EXPECT_EQ(text.find("Invalid text tag"), std::string::npos) << text;
    EXPECT_EQ(text.find("unknown event"), std::string::npos) << text;
    const std::vector<std::string> inOrder = {"YieldInit STARTED",
                                              "All Banks loaded!",
                                              "All sample data loaded!",
                                              "Initialized",
                                              "SetActiveLanguage0_English",
                                              "Loaded scene 'LoadingScene'",
                                              "Loaded scene 'Street'",
                                              "Arrived in 'Street': EnterFrom_Initializer",
                                              "Street reached",
                                              "Talking to the neighbour",
                                              "The neighbour heard: thanks",
                                              "Loaded scene 'Lane'",
                                              "Arrived in 'Lane': EnterFrom_Street",
                                              "Lane reached from the street",
                                              "Lane: the way to the shed is open",
                                              "Splash! The puddle was stepped in",
                                              "Loaded scene 'Shed'",
                                              "Arrived in 'Shed': EnterFrom_Lane",
                                              "Shed reached from the lane",
                                              "Shed key taken"};
    const std::string missing = velmo::test::FirstOutOfOrder(text, inOrder);
    ASSERT_EQ(missing, "") << "'" << missing << "' missing or out of order:\n" << text;
    EXPECT_EQ(velmo::test::CountIn(text, "Talking to the neighbour"), 1u)
        << "the press that ended a line started the talk again";
    EXPECT_EQ(text.find("A saved game waits"), std::string::npos)
        << "nothing to continue from an empty folder";
    EXPECT_EQ(text.find("The fence blocks"), std::string::npos);

    // The autosave of the last room change: the shed, with the talk's flag and the dialogue log.
    ASSERT_TRUE(ReadTextFile(data / "Slot0.sav", text, error)) << error;
    MirelSaveData slot;
    ASSERT_TRUE(VelmoSaveManager::ParseSlot(text, slot, error)) << error;
    SavePointData point;
    ASSERT_TRUE(SavePointData::FromJsonText(slot.saveHistory.savePoint, point, error)) << error;
    EXPECT_EQ(point.savePointKey, "Shed");
    EXPECT_EQ(point.sceneName, "Shed");
    std::map<std::string, bool> globals;
    for (const SaveDataItem& item : point.saveDataItems) {
        FlowchartData fc;
        ASSERT_TRUE(FlowchartData::FromText(item.data, fc, error)) << error;
        if (fc.flowchartName == "GlobalFlowchart")
            for (const auto& v : fc.boolVars)
                globals[v.key] = v.value;
    }
    EXPECT_EQ(globals["demo_metNeighbour"], true);
    EXPECT_EQ(globals["item_shedKey"], false) << "the key was taken after the autosave";
    std::vector<std::string> said;
    for (const LogDialogData& d : point.logDialogList)
        said.push_back(d.dID);
    EXPECT_EQ(said, (std::vector<std::string>{"Street_StreetStory/SAY.StreetStory.10.",
                                              "Street_StreetStory/SAY.StreetStory.25.",
                                              "Street_StreetStory/SAY.StreetStory.30."}));

    // The main file reads back.
    std::ifstream in(data / "MainData.sav", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    VelmoSaveData main;
    ASSERT_FALSE(bytes.empty());
    EXPECT_TRUE(VelmoSaveDataFormat::Decode(bytes, main, error)) << error;

    // The balloons: the neighbour's line against the view's right edge (15 asset pixels, 30 frame pixels
    // inside), the boy's answer in his colour, the key line in the shed in the boy's colour.
    FrameBuffer f;
    ASSERT_TRUE(FrameBuffer::LoadPng(neighbour, f, error)) << error;
    const velmo::test::ColourExtent b = velmo::test::FindColour(f, NPC_BALLOON);
    EXPECT_GT(b.count, 400);
    EXPECT_GE(b.maxX, f.Width() - 32);
    EXPECT_LE(b.maxX, f.Width() - 30);
    ASSERT_TRUE(FrameBuffer::LoadPng(boy, f, error)) << error;
    EXPECT_GT(velmo::test::FindColour(f, ZUZU_BALLOON).count, 400);
    EXPECT_LT(velmo::test::FindColour(f, NPC_BALLOON).count, 50);
    ASSERT_TRUE(FrameBuffer::LoadPng(shed, f, error)) << error;
    EXPECT_GT(velmo::test::FindColour(f, ZUZU_BALLOON).count, 400);
}

// Pixels of the frame in a box (x, y from the top-left) at least this light in every channel.
int LightPixels(const FrameBuffer& f, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const uint32_t c = f.At(x, y);
            n += ((c >> 16) & 0xFF) > 200 && ((c >> 8) & 0xFF) > 200 && (c & 0xFF) > 200;
        }
    return n;
}

} // namespace

TEST(AppDemoTownEndToEnd, StreetTalkChoiceLaneAndShedFromAnEmptyDataFolder) {
    TempDir dir("demo-town-e2e");
    ExpectTheTownWalk(dir, "town-walk.txt");
}

// The same walk with the on-screen buttons only: arrows, a double tap to run, confirm, taps on the balloons.
TEST(AppDemoTownEndToEnd, TheWholeWalkPlaysByTouchAlone) {
    const auto script = std::filesystem::path(VELMO_FIXTURES_DIR) / "demo-runs" / "town-walk-touch.txt";
    std::string text, error;
    ASSERT_TRUE(ReadTextFile(script, text, error)) << error;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string frame, kind;
        words >> frame >> kind;
        EXPECT_EQ(kind, "finger") << "not a touch: " << line;
    }

    TempDir dir("demo-town-touch");
    const auto walking = dir.path / "walking.png", changing = dir.path / "changing.png";
    ExpectTheTownWalk(dir, "town-walk-touch.txt", {"300:" + walking.string(), "1330:" + changing.string()});

    // Walking right in the street: both arrows and confirm are drawn, the held right arrow lit.
    FrameBuffer f;
    ASSERT_TRUE(FrameBuffer::LoadPng(walking, f, error)) << error;
    const int right = LightPixels(f, 130, 238, 182, 290), left = LightPixels(f, 18, 238, 70, 290),
              confirm = LightPixels(f, 548, 252, 608, 312);
    EXPECT_GT(left, 200) << "the left arrow's ring and glyph";
    EXPECT_GT(confirm, 200);
    EXPECT_GT(right, left + 300) << "the held arrow shows its lit face";
    // During a room change the screen is dark and no button shows.
    ASSERT_TRUE(FrameBuffer::LoadPng(changing, f, error)) << error;
    EXPECT_EQ(LightPixels(f, 18, 238, 70, 290), 0);
    EXPECT_EQ(LightPixels(f, 548, 252, 608, 312), 0);
}
