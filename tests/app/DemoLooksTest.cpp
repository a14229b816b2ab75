// How the demo town looks, from screenshots of the program's scripted headless runs: every room fills
// the view with its own backdrop, and the street lamp shows whether its switch has it on.
#include "support/AppRun.h"
#include "support/TestEngine.h"

#include "app/App.h"
#include "engine/core/JsonFile.h"
#include "engine/render/FrameBuffer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

using namespace velmo;
using velmo::test::FindColour;
using velmo::test::RunCli;
using velmo::test::TempDir;

namespace {

const std::filesystem::path RUNS = std::filesystem::path(VELMO_FIXTURES_DIR) / "demo-runs";

// Runs the program on a script of tests/fixtures/demo-runs and loads the screenshots taken after `frames`.
std::vector<FrameBuffer> Shoot(const std::filesystem::path& dir, const std::string& script, int last,
                               const std::vector<int>& frames, std::vector<std::string> args = {}) {
    args.insert(args.end(),
                {"--headless", "--frames", std::to_string(last), "--data", (dir / "data").string(), "--cache",
                 (dir / "cache").string(), "--input", (RUNS / (script + ".txt")).string()});
    for (int f : frames)
        args.insert(args.end(), {"--screenshot",
                                 std::to_string(f) + ":" + (dir / (std::to_string(f) + ".png")).string()});
    EXPECT_EQ(RunCli(args), EXIT_OK) << script;
    std::vector<FrameBuffer> shots(frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        std::string error;
        EXPECT_TRUE(FrameBuffer::LoadPng(dir / (std::to_string(frames[i]) + ".png"), shots[i], error))
            << error;
    }
    return shots;
}

// A copy of the bundled content whose main camera clears to magenta, a colour no room draws: wherever a
// room leaves the view uncovered, magenta shows, whatever tint the room's light lays over it.
std::filesystem::path MagentaClearedContent(const std::filesystem::path& dir) {
    const auto content = dir / "content";
    std::filesystem::copy(VELMO_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    const auto file = content / "Scenes" / "_VELMO" / "Scene" / "Initializer.json";
    std::string text, error;
    nlohmann::json scene;
    EXPECT_TRUE(ReadTextFile(file, text, error) && ParseJson(text, scene, error)) << error;
    int cameras = 0;
    for (auto& o : scene["objects"])
        if (o.value("name", "") == "Main Camera")
            for (auto& c : o["components"])
                if (c.value("type", "") == "Camera") c["backgroundColor"] = "#FF00FF", ++cameras;
    EXPECT_EQ(cameras, 1) << "the main camera in " << file;
    std::ofstream(file) << scene.dump(2);
    return content;
}

bool Magenta(uint32_t p) {
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return r > 2 * g + 60 && b > 2 * g + 60;
}

} // namespace

// No room leaves the camera's clear colour showing (a band of sky over a wall, a room floating in it);
// each shot is of a room as shown, not of the black of a room change.
TEST(AppDemoLooks, EveryRoomFillsTheViewWithItsOwnBackdrop) {
    TempDir dir("demo-looks-rooms");
    const std::vector<std::string> content = {"--content", MagentaClearedContent(dir.path).string()};
    const auto town = Shoot(dir.path / "town", "town-walk", 2230, {120, 1430, 2170}, content);
    const auto house = Shoot(dir.path / "house", "house-visit", 1000, {900}, content);
    const auto garden = Shoot(dir.path / "garden", "garden-visit", 700, {660}, content);
    const auto rift = Shoot(dir.path / "rift", "rift-walk", 3071, {3070}, content);
    const std::pair<const char*, const FrameBuffer*> rooms[] = {{"street", &town[0]},   {"lane", &town[1]},
                                                                {"shed", &town[2]},     {"house", &house[0]},
                                                                {"garden", &garden[0]}, {"rift", &rift[0]}};
    for (const auto& [name, shot] : rooms) {
        const FrameBuffer& f = *shot;
        ASSERT_GT(f.Width(), 0) << name;
        int uncovered = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < f.Height(); ++y)
            for (int x = 0; x < f.Width(); ++x)
                if (Magenta(f.At(x, y)) && uncovered++ == 0) firstX = x, firstY = y;
        EXPECT_EQ(uncovered, 0) << name << ": " << uncovered << " pixels of the clear colour, the first at ("
                                << firstX << ", " << firstY << ")";
        EXPECT_LT(FindColour(f, 0xFF000000u).count, f.Width() * f.Height() / 4) << name << " is not shown";
    }
}

// The street lamp shows its state: lit glass and a glow round it while on, dark glass while off, and lit
// again when switched back (the switch toggles the very lamp the player sees).
TEST(AppDemoLooks, TheStreetLampLightsAndDarkensWithItsSwitch) {
    TempDir dir("demo-looks-lamp");
    constexpr uint32_t GLASS_LIT = 0xFFFFE678,
                       GLASS_DARK = 0xFF465068; // as tools/make-demo-sprites.py draws them
    const auto shots = Shoot(dir.path, "street-lamp", 450, {320, 370, 420});
    const char* names[] = {"before the switch", "switched off", "switched on again"};
    const bool lit[] = {true, false, true};
    const auto glass = FindColour(shots[0], GLASS_LIT);
    ASSERT_GT(glass.count, 0) << "no lit lamp in the street";
    // The light round the glass: the mean brightness of a box about it.
    auto brightness = [&](const FrameBuffer& f) {
        double sum = 0;
        int n = 0;
        for (int y = std::max(0, glass.minY - 40); y <= std::min(f.Height() - 1, glass.maxY + 40); ++y)
            for (int x = std::max(0, glass.minX - 40); x <= std::min(f.Width() - 1, glass.maxX + 40);
                 ++x, ++n) {
                const uint32_t p = f.At(x, y);
                sum += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
            }
        return sum / std::max(n, 1);
    };
    const double darkLight = brightness(shots[1]);
    for (size_t i = 0; i < shots.size(); ++i) {
        EXPECT_EQ(FindColour(shots[i], GLASS_LIT).count > 0, lit[i]) << names[i];
        EXPECT_EQ(FindColour(shots[i], GLASS_DARK).count > 0, !lit[i]) << names[i];
        if (lit[i]) {
            EXPECT_GT(brightness(shots[i]), darkLight * 1.1) << names[i] << ": no glow round the lamp";
        }
    }
}

// A phone player sees the street as it starts with the arrows and confirm over it: the guide, the first
// person he can talk to on the left, stands clear of them, drawn in her own colours.
TEST(AppDemoLooks, TheStreetStartsWithTheGuideClearOfTheTouchButtons) {
    TempDir dir("demo-looks-guide");
    constexpr uint32_t GUIDE_TOP = 0xFF1A8CA0; // her teal top under the street's dusk light
    const auto shots = Shoot(dir.path, "town-walk", 121, {120});
    const auto guide = FindColour(shots[0], GUIDE_TOP);
    ASSERT_GT(guide.count, 20) << "the guide is shown in her own colours";
    // The buttons' rectangles in the frame: the arrows at the bottom left, confirm at the bottom right.
    const int buttons[][4] = {{18, 238, 70, 290},
                              {130, 238, 182, 290},
                              {74, 182, 126, 234},
                              {74, 294, 126, 346},
                              {548, 252, 608, 312}};
    for (const auto& b : buttons)
        EXPECT_TRUE(guide.maxX < b[0] || guide.minX > b[2] || guide.maxY < b[1] || guide.minY > b[3])
            << "the guide (x " << guide.minX << " to " << guide.maxX << ") is under the button at x " << b[0]
            << " to " << b[2];
}
