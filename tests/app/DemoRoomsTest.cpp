// The bundled demo, run as the program: from an empty data folder it starts up, reaches the street, the
// player walks right (scripted keys) through the gate into the house, and the autosave holds the house's
// save point.
#include "support/AppRun.h"
#include "support/TestEngine.h"

#include "app/App.h"
#include "engine/core/JsonFile.h"
#include "engine/flow/SaveHistoryBase.h"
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
