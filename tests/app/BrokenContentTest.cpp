// Content broken after the boot scene ends a headless run at once with exit code 2 and a message naming
// the file (and object and field where there is one); the frame shows the error screen instead of the
// game. Each case breaks one file of a copy of a small whole game. A flowchart that lost blocks is
// reported when its room loads.
#include "support/AppRun.h"
#include "support/TestEngine.h"

#include "app/App.h"
#include "engine/core/JsonFile.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/render/FatalErrorScreen.h"
#include "engine/render/FrameBuffer.h"
#include "game/core/VelmoMainManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

using namespace velmo;
using velmo::test::RunCli;
using velmo::test::TempDir;

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& file) {
    std::string text, error;
    EXPECT_TRUE(ReadTextFile(file, text, error)) << error;
    return text;
}

// Replaces the file (never writing through a link into the repository) with the given text.
void Replace(const fs::path& file, const std::string& text) {
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << text;
}

void Halve(const fs::path& file) {
    const std::string text = Read(file);
    Replace(file, text.substr(0, text.size() / 2));
}

struct Outcome {
    int code = -1;
    int64_t frames = 0;
    std::string log;
    std::string fatal; // what the program said on leaving
};

// The program on a copy of `fixture` changed by `breakIt`, for at most `frames` frames.
Outcome RunBroken(const fs::path& fixture, const std::function<void(const fs::path&)>& breakIt, int frames,
                  std::vector<std::string> extra = {}) {
    TempDir dir("broken");
    const fs::path content = dir.path / "content", log = dir.path / "run.log";
    fs::copy(fixture, content, fs::copy_options::recursive);
    breakIt(content);
    std::vector<std::string> args = {"--headless",
                                     "--frames",
                                     std::to_string(frames),
                                     "--content",
                                     content.string(),
                                     "--data",
                                     (dir.path / "data").string(),
                                     "--cache",
                                     (dir.path / "cache").string(),
                                     "--log",
                                     log.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    Outcome r;
    testing::internal::CaptureStderr();
    r.code = RunCli(args);
    const std::string said = testing::internal::GetCapturedStderr();
    if (auto at = said.rfind("\nvelmo: "); at != std::string::npos)
        r.fatal = said.substr(at + 1, said.find('\n', at + 1) - at - 1);
    r.frames = Time::frameCount;
    r.log = Read(log);
    return r;
}

} // namespace

TEST(AppBrokenContent, EachBrokenFileEndsTheRunAtOnceWithCodeTwoNamingIt) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> breakIt;
        const char* expected; // in the message the run ends with
    };
    const Case cases[] = {
        {"room halved", [](auto& c) { Halve(c / "Scenes/Room.json"); }, "file 'Scenes/Room.json'"},
        {"room missing", [](auto& c) { fs::remove(c / "Scenes/Room.json"); }, "Scene 'Room' not found"},
        {"room with a field of the wrong type",
         [](auto& c) {
             std::string t = Read(c / "Scenes/Room.json");
             t.replace(t.find("\"Sprites/Sheet#sign\""), 20, "5");
             Replace(c / "Scenes/Room.json", t);
         },
         "file 'Scenes/Room.json': object 'Sign': component 'SpriteRenderer': field 'sprite'"},
        {"flowchart's commands halved",
         [](auto& c) {
             nlohmann::json j = nlohmann::json::parse(Read(c / "Scenes/Room.json"));
             for (auto& o : j["objects"])
                 if (o["name"] == "Story") {
                     auto& commands = o["components"][0]["blocks"][0]["commands"];
                     commands.erase(commands.begin() + commands.size() / 2, commands.end());
                 }
             Replace(c / "Scenes/Room.json", j.dump(2));
         },
         "object 'Story': component 'Flowchart': block 'Arrived': command 0 'If' (item 1): If without End"},
        {"sprite sheet halved", [](auto& c) { Halve(c / "Resources/Sprites/Sheet.json"); },
         "object 'Sign': component 'SpriteRenderer': field 'sprite': Resource 'Sprites/Sheet'"},
        {"sprite image halved", [](auto& c) { Halve(c / "Resources/Sprites/Sheet.png"); },
         "cannot read image 'Sheet.png'"},
        {"font halved", [](auto& c) { Halve(c / "Resources/Fonts/DejaVuSans.ttf"); },
         "object 'Canvas/Label': component 'TextLabel': field 'font': Resource 'Fonts/Sans'"},
        {"global variable halved",
         [](auto& c) { Halve(c / "Resources/GlobalVariable/general_chapter.json"); },
         "Resource 'GlobalVariable/general_chapter'"},
        {"initializer halved", [](auto& c) { Halve(c / "Scenes/_VELMO/Scene/Initializer.json"); },
         "file 'Scenes/_VELMO/Scene/Initializer.json'"},
    };
    constexpr int FRAMES = 2000;
    const Outcome good = RunBroken(
        velmo::test::FixtureDir("broken-content"), [](auto&) {}, 600);
    ASSERT_EQ(good.code, EXIT_OK) << good.log;
    ASSERT_NE(good.log.find("room reached"), std::string::npos) << "the unbroken copy plays";
    for (const Case& c : cases) {
        const Outcome r = RunBroken(velmo::test::FixtureDir("broken-content"), c.breakIt, FRAMES);
        EXPECT_EQ(r.code, EXIT_CONTENT) << c.name << ":\n" << r.log;
        EXPECT_LT(r.frames, good.frames) << c.name << ": the run ends when the error is found";
        EXPECT_NE(r.log.find(c.expected), std::string::npos) << c.name << ":\n" << r.log;
        EXPECT_NE(r.fatal.find(c.expected), std::string::npos) << c.name << ": " << r.fatal;
        EXPECT_EQ(r.log.find("room reached"), std::string::npos) << c.name;
    }
}

TEST(AppBrokenContent, TheDemoWithItsStreetHalvedEndsWithCodeTwoAndShowsTheErrorScreen) {
    TempDir shots("broken-shot");
    const fs::path shot = shots.path / "later.png";
    const Outcome r = RunBroken(VELMO_CONTENT_DIR, [](auto& c) { Halve(c / "Scenes/Street.json"); }, 100000,
                                {"--screenshot", "99999:" + shot.string()});
    EXPECT_EQ(r.code, EXIT_CONTENT);
    EXPECT_LT(r.frames, 1000) << "ended where the street failed, not after 100000 frames";
    EXPECT_NE(r.log.find("[error] file 'Scenes/Street.json'"), std::string::npos) << r.log;

    // A frame asked for after the end shows what a window would: the error screen, not the loading scene.
    FrameBuffer frame;
    std::string error;
    ASSERT_TRUE(FrameBuffer::LoadPng(shot, frame, error)) << error;
    const int pixels = frame.Width() * frame.Height();
    EXPECT_GT(velmo::test::FindColour(frame, FatalErrorScreen::BACKGROUND).count, pixels * 3 / 4);
    const auto title = velmo::test::FindColour(frame, FatalErrorScreen::TITLE_COLOUR);
    const auto text = velmo::test::FindColour(frame, FatalErrorScreen::TEXT_COLOUR);
    const auto hint = velmo::test::FindColour(frame, FatalErrorScreen::HINT_COLOUR);
    EXPECT_GT(title.count, 100);
    EXPECT_GT(text.count, 300) << "the message";
    EXPECT_GT(hint.count, 100) << "where the log is";
    EXPECT_LT(title.maxY, text.minY) << "title, then the message";
    EXPECT_LT(text.maxY, hint.minY) << "then where the log is";
}

TEST(AppBrokenContent, AFlowchartThatLostHalfItsBlocksIsReportedWhenItsRoomLoads) {
    struct Case {
        const char* name;
        bool keepFirstHalf;
        const char* lost; // a message an object of the street sends that no block takes any more
    };
    const Case cases[] = {
        {"first half kept", true, "'TalkToNpc'"},
        {"second half kept", false, "'LightSwitch'"},
    };
    const std::string report = "field 'mirelMessage': no flowchart of the loaded scenes takes the message ";
    for (const Case& c : cases) {
        TempDir dir("halved-blocks");
        const fs::path content = dir.path / "content";
        fs::copy(VELMO_CONTENT_DIR, content, fs::copy_options::recursive);
        nlohmann::json street = nlohmann::json::parse(Read(content / "Scenes/Street.json"));
        for (auto& o : street["objects"])
            if (o["name"] == "StreetStory") {
                auto& blocks = o["components"][0]["blocks"];
                const auto half = blocks.begin() + blocks.size() / 2;
                c.keepFirstHalf ? blocks.erase(half, blocks.end()) : blocks.erase(blocks.begin(), half);
            }
        Replace(content / "Scenes/Street.json", street.dump(2));

        velmo::test::TestEngine te(content);
        VelmoMainManager::SetInitialized(); // the room loads on its own, without the start-up
        ASSERT_NE(te.Scenes().LoadScene("Street"), nullptr) << c.name;
        te.Step(2);
        EXPECT_TRUE(LogCapture::Contains(LogLevel::Warning, "file 'Scenes/Street.json': object '")) << c.name;
        EXPECT_TRUE(LogCapture::Contains(LogLevel::Warning, report + c.lost)) << c.name;
    }
    // The whole town sends nothing that nobody takes.
    velmo::test::TestEngine te(fs::path(VELMO_CONTENT_DIR));
    VelmoMainManager::SetInitialized();
    for (const char* room : {"Street", "House", "Lane", "Shed"}) {
        ASSERT_NE(te.Scenes().LoadScene(room), nullptr) << room;
        te.Step(2);
    }
    EXPECT_FALSE(LogCapture::Contains(LogLevel::Warning, report));
}
