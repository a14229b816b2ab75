// The demo house's cupboard, run as the program: the boy walks in, opens the cupboard's code lock and enters
// the code written on the note in the lane; the cupboard opens and grandma shows a heart. The script is
// tests/fixtures/demo-runs/cupboard-lock.txt.
#include "support/AppRun.h"
#include "support/TestEngine.h"

#include "app/App.h"
#include "engine/core/JsonFile.h"
#include "engine/render/FrameBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace velmo;
using velmo::test::RunCli;

namespace {
// The first command of this type anywhere in a scene's flowcharts.
const nlohmann::json* FindCommand(const nlohmann::json& node, const std::string& type) {
    if (node.is_object()) {
        if (node.value("type", "") == type) return &node;
        for (const auto& [k, v] : node.items())
            if (const nlohmann::json* f = FindCommand(v, type)) return f;
    } else if (node.is_array()) {
        for (const auto& v : node)
            if (const nlohmann::json* f = FindCommand(v, type)) return f;
    }
    return nullptr;
}
} // namespace

TEST(AppDemoCodeLock, TheCupboardOpensOnTheNotesCodeAndGrandmaShowsAHeart) {
    test::TempDir dir("demo-lock");
    const auto log = dir.path / "run.log";
    const auto lockShot = dir.path / "lock.png", heart = dir.path / "heart.png", open = dir.path / "open.png";
    const auto script = test::FixtureDir("demo-runs") / "cupboard-lock.txt";
    ASSERT_EQ(RunCli({"--headless", "--frames", "1420", "--data", (dir.path / "data").string(), "--cache",
                      (dir.path / "cache").string(), "--log", log.string(), "--input", script.string(),
                      "--screenshot", "1170:" + lockShot.string(), "--screenshot", "1320:" + heart.string(),
                      "--screenshot", "1420:" + open.string()}),
              EXIT_OK);
    const std::string text = test::ReadFileText(log);
    EXPECT_EQ(test::FirstOutOfOrder(
                  text, {"Arrived in 'House'", "The cupboard's code lock opens", "The cupboard opens"}),
              "")
        << text;
    EXPECT_EQ(text.find("Wrong code at the cupboard"), std::string::npos);
    EXPECT_EQ(text.find("[error]"), std::string::npos) << text;

    std::string error;
    FrameBuffer frame;
    // The box reads at phone size: the OK button's capitals and the wheels' digits stand at least 11 px of
    // the 360 px frame.
    ASSERT_TRUE(FrameBuffer::LoadPng(lockShot, frame, error)) << error;
    const auto ok = test::FindColour(frame, 0xFF3A6EA5);
    ASSERT_GT(ok.count, 0) << "the box is open";
    int top = 1 << 30, bottom = -1;
    for (int y = ok.minY; y <= ok.maxY; ++y)
        for (int x = ok.minX; x <= ok.maxX; ++x)
            if (frame.At(x, y) == 0xFFFFFFFF) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_GE(bottom - top + 1, 11) << "OK";
    const auto digits = test::FindColour(frame, 0xFF202020);
    EXPECT_GE(digits.maxY - digits.minY + 1, 11) << "digits";
    ASSERT_TRUE(FrameBuffer::LoadPng(heart, frame, error)) << error;
    // The heart's red over grandma (x 3.6 of the house's 20 units across the 640 px frame: about 435 px).
    const auto red = test::FindColour(frame, 0xFFDC465A);
    ASSERT_GT(red.count, 10) << "a heart is shown";
    EXPECT_NEAR((red.minX + red.maxX) / 2, 435, 24);
    ASSERT_TRUE(FrameBuffer::LoadPng(open, frame, error)) << error;
    EXPECT_GT(test::FindColour(frame, 0xFFF0C878).count, 0) << "the open cupboard's jar shows";

    // The code is findable in the town: the lane's note says the digits the cupboard asks for.
    nlohmann::json house, lane;
    ASSERT_TRUE(
        ReadJsonFile(std::filesystem::path(VELMO_CONTENT_DIR) / "Scenes" / "House.json", house, error));
    ASSERT_TRUE(ReadJsonFile(std::filesystem::path(VELMO_CONTENT_DIR) / "Scenes" / "Lane.json", lane, error));
    const nlohmann::json* lock = FindCommand(house, "ShowPasswordDialog");
    ASSERT_NE(lock, nullptr);
    std::string spaced;
    for (char d : std::to_string((*lock)["password"].get<int>()))
        spaced += spaced.empty() ? std::string(1, d) : std::string(" ") + d;
    const std::string note = lane.dump();
    EXPECT_NE(note.find("cupboard " + spaced), std::string::npos) << spaced;
}
