#include "support/AppRun.h"
#include "support/TestEngine.h"

#include "app/App.h"
#include "engine/render/FrameBuffer.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace velmo;
using velmo::test::RunCli;
using velmo::test::TempDir;

TEST(AppHeadless, RunsFramesWritesScreenshotsAndLog) {
    TempDir dir("app");
    auto shot = (dir.path / "shot.png").string();
    auto log = (dir.path / "run.log").string();
    EXPECT_EQ(RunCli({"--headless", "--frames", "5", "--data", (dir.path / "data").string(), "--screenshot",
                      "5:" + shot, "--log", log}),
              EXIT_OK);
    FrameBuffer fb;
    std::string error;
    ASSERT_TRUE(FrameBuffer::LoadPng(shot, fb, error)) << error;
    EXPECT_EQ(fb.Width(), 640);
    EXPECT_EQ(fb.Height(), 360);
    std::ifstream in(log);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("Velmo"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path / "data"));
}

TEST(AppHeadless, ExitCodesSayWhatWentWrong) {
    TempDir dir("app");
    std::ofstream(dir.path / "bad-input.txt") << "1 key Nope down\n";
    const auto data = (dir.path / "data").string();
    struct Case {
        std::vector<std::string> args;
        int code;
    };
    const Case cases[] = {
        {{"--headless"}, EXIT_USAGE}, // no --frames: would never end
        {{"--headless", "--frames", "1", "--data", data, "--scene", "NoSuchScene"}, EXIT_CONTENT},
        {{"--headless", "--frames", "1", "--data", data, "--content", dir.path.string()}, EXIT_CONTENT},
        {{"--headless", "--frames", "1", "--data", data, "--input", (dir.path / "bad-input.txt").string()},
         EXIT_USAGE},
        {{"--headless", "--frames", "1", "--data", data, "--screenshot", "0:x.png"}, EXIT_USAGE},
        // Values that would never end, never start or be silently ignored are refused up front.
        {{"--headless", "--frames", "10", "--data", data, "--screenshot", "20:x.png"}, EXIT_USAGE},
        {{"--headless", "--data", data, "--frames", "-5"}, EXIT_USAGE},
        {{"--headless", "--data", data, "--frames", "0"}, EXIT_USAGE},
        {{"--headless", "--data", data, "--frames", "9223372036854775808"}, EXIT_USAGE},
        {{"--headless", "--frames", "1", "--data", data, "--fixed-dt", "nan"}, EXIT_USAGE},
        {{"--headless", "--frames", "1", "--data", data, "--fixed-dt", "0"}, EXIT_USAGE},
        {{"--headless", "--frames", "1", "--data", data, "--input", dir.path.string()}, EXIT_USAGE},
        {{"--headless", "--frames", "3", "--data", data, "--content", VELMO_FIXTURES_DIR "/core", "--scene",
          "Empty"},
         EXIT_OK},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunCli(c.args), c.code) << c.args.back();
}

TEST(AppHeadless, QuitInTheInputScriptEndsTheRunEarly) {
    TempDir dir("app");
    std::ofstream(dir.path / "quit.txt") << "3 quit\n";
    auto shot = (dir.path / "late.png").string();
    EXPECT_EQ(RunCli({"--headless", "--frames", "100", "--data", (dir.path / "data").string(), "--input",
                      (dir.path / "quit.txt").string(), "--screenshot", "50:" + shot}),
              EXIT_OK);
    EXPECT_FALSE(std::filesystem::exists(shot));
}
