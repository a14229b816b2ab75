// The bundled demo in the stored language: the street's hint label is shown in Japanese with the pixel font
// and the inline button icon, from a main file that says so.
#include "support/AppRun.h"
#include "support/TestEngine.h"

#include "app/App.h"
#include "engine/core/JsonFile.h"
#include "engine/render/FrameBuffer.h"
#include "game/core/VelmoSaveDataFormat.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace velmo;
using velmo::test::RunCli;
using velmo::test::TempDir;

namespace {
// Plays the demo headless twice, once without a main file and once with one that stores Japanese,
// and compares the two final pictures row by row. RunDemo writes the save before the run starts,
// then hands back the screenshot through shot and the log as its result. Each run has its own
// temporary folder, so neither sees the other's saves or cache.
std::string RunDemo(const std::filesystem::path& dir, const std::optional<std::string>& language,
                    FrameBuffer& shot) {
    const auto data = dir / "data", log = dir / "run.log", png = dir / "shot.png";
    std::filesystem::create_directories(data);
    // With nullopt the data folder stays empty, and the program has to pick its language without a
    // save.
    if (language) {
        VelmoSaveData main;
        main.activeLanguage = language;
        std::vector<uint8_t> bytes;
        std::string error;
        EXPECT_TRUE(VelmoSaveDataFormat::Encode(main, bytes, error));
        // The stream is a temporary, closed at the end of this statement, so the bytes are on file
        // before the program looks for them.
        std::ofstream(data / "MainData.sav", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<std::string> args = {"--headless",
                                     "--frames",
                                     "300",
                                     "--data",
                                     data.string(),
                                     "--cache",
                                     (dir / "cache").string(),
                                     "--log",
                                     log.string(),
                                     "--screenshot",
                                     "300:" + png.string()};
    EXPECT_EQ(RunCli(args), EXIT_OK);
    std::string text, error;
    EXPECT_TRUE(FrameBuffer::LoadPng(png, shot, error)) << error;
    ReadTextFile(log, text, error);
    return text;
}

// Rows run from y0 up to but not including y1, across the full width of a; b must be at least as
// large. Each unequal pixel adds one.
int DifferingPixels(const FrameBuffer& a, const FrameBuffer& b, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < a.Width(); ++x)
            n += a.At(x, y) != b.At(x, y);
    return n;
}
} // namespace

TEST(AppLocalisedDemo, TheStoredLanguageShowsOnScreen) {
    TempDir en("demo-en"), ja("demo-ja");
    FrameBuffer english, japanese;
    std::string enLog = RunDemo(en.path, std::nullopt, english);
    std::string jaLog = RunDemo(ja.path, "Japanese", japanese);
    EXPECT_NE(enLog.find("SetActiveLanguage0_English"), std::string::npos);
    EXPECT_NE(jaLog.find("SetActiveLanguage1_Japanese"), std::string::npos);
    for (const std::string* log : {&enLog, &jaLog})
        EXPECT_EQ(log->find("no sprite"), std::string::npos);
    // The hint row at the top differs; the street below it does not.
    EXPECT_GT(DifferingPixels(english, japanese, 30, 60), 200);
    // Zero means rows 70 to 329 match exactly, so both runs must draw the same street at frame
    // 300. Rows 60 to 69 are in neither check.
    EXPECT_EQ(DifferingPixels(english, japanese, 70, 330), 0);
}
