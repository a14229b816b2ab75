// The data folder belongs to one running game: a second copy on it says so and stops, a killed game leaves
// it free, and the temp files of interrupted saves go at the next start. `--check-saves` reads it all.
#include "support/AppRun.h"
#include "support/TestEngine.h"

#include "app/App.h"
#include "engine/core/JsonFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

// POSIX leaves it to the program to declare this. It hands the test's own environment on to the
// spawned game.
extern char** environ;

using namespace velmo;
using velmo::test::ReadFileText;
using velmo::test::RunCli;
using velmo::test::TempDir;
namespace fs = std::filesystem;

namespace {} // namespace

TEST(AppDataFolder, ASecondCopySaysTheFolderIsInUseAndAKilledGameLeavesItFree) {
    TempDir dir("data-folder");
    const std::string data = (dir.path / "data").string(), cache = (dir.path / "cache").string();
    // The frame count is far more than the test waits for, so the first copy should still be
    // running when the second one starts. It is ended by the kill below.
    std::vector<std::string> args = {VELMO_BINARY_DIR "/app/velmo",
                                     "--headless",
                                     "--frames",
                                     "100000000",
                                     "--data",
                                     data,
                                     "--cache",
                                     cache};
    // posix_spawn wants a null-terminated array of char pointers. These point into the strings of
    // `args`, so that vector must not change or go away before the call.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t first = 0;
    ASSERT_EQ(::posix_spawn(&first, argv[0], nullptr, nullptr, argv.data(), environ), 0);
    // The running game writes its process id into the lock file once it holds the lock.
    const std::string pid = std::to_string(first);
    // Polls for up to 400 * 50 ms = 20 seconds. Comparing with the child's own id also rules out a
    // file that is there but not yet filled in.
    for (int i = 0; i < 400 && ReadFileText(fs::path(data) / "velmo.lock") != pid; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The result is kept and not asserted here: a failing ASSERT would leave the test before the
    // kill and the first copy would go on running.
    const bool locked = ReadFileText(fs::path(data) / "velmo.lock") == pid;

    ::testing::internal::CaptureStderr();
    const int second = RunCli({"--headless", "--frames", "5", "--data", data, "--cache", cache});
    const std::string said = ::testing::internal::GetCapturedStderr();

    ::kill(first, SIGKILL);
    // SIGKILL cannot be caught, so the game gets no chance to clean up. Waiting for the process
    // makes sure that it is gone before the folder is tried again.
    int status = 0;
    ::waitpid(first, &status, 0);
    ASSERT_TRUE(locked) << "the first copy never took the data folder";
    EXPECT_EQ(second, EXIT_DATA_IN_USE);
    EXPECT_NE(
        said.find("another copy of the game (process " + pid + ") is using the data folder '" + data + "'"),
        std::string::npos)
        << said;
    // Had the first copy ended by itself, its exit would have freed the folder and the last run
    // would prove nothing about a killed game.
    EXPECT_TRUE(WIFSIGNALED(status)) << "the first copy ended before it was killed";

    EXPECT_EQ(RunCli({"--headless", "--frames", "5", "--data", data, "--cache", cache}), EXIT_OK);
}

TEST(AppDataFolder, TempFilesOfInterruptedSavesGoAtTheNextStart) {
    TempDir dir("data-folder");
    const fs::path data = dir.path / "data";
    fs::create_directories(data);
    // Two names end in ".tmp" after a save file's name and one does not. The count of 2 in the log
    // shows that the third was not taken for a leftover.
    for (const char* name : {"MainData.sav.tmp", "Slot3.sav.tmp", "notes.txt"})
        std::ofstream(data / name) << "half a save";
    const fs::path log = dir.path / "run.log";
    ASSERT_EQ(RunCli({"--headless", "--frames", "5", "--data", data.string(), "--cache",
                      (dir.path / "cache").string(), "--log", log.string()}),
              EXIT_OK);
    EXPECT_FALSE(fs::exists(data / "MainData.sav.tmp"));
    EXPECT_FALSE(fs::exists(data / "Slot3.sav.tmp"));
    EXPECT_TRUE(fs::exists(data / "notes.txt")); // not a name of ours
    EXPECT_NE(ReadFileText(log).find("Removed 2 temp file(s) left by an interrupted save"),
              std::string::npos);
}

TEST(AppDataFolder, CheckSavesReadsEveryFileWithTheGamesReadersAndChangesNone) {
    TempDir dir("data-folder");
    const fs::path data = dir.path / "data";
    fs::create_directories(data);
    // Files a town walk of an earlier build wrote: they must read as they are.
    for (const char* name : {"MainData.sav", "Slot0.sav"}) {
        // The same good file serves as its own backup, so all four files must be reported as good.
        fs::copy_file(velmo::test::FixtureDir("saves") / name, data / name);
        fs::copy_file(velmo::test::FixtureDir("saves") / name, data / (std::string(name) + ".bak"));
    }
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(RunCli({"--check-saves", "--data", data.string()}), EXIT_OK);
    std::string said = ::testing::internal::GetCapturedStdout();
    for (const char* line :
         {"MainData.sav: good", "MainData.sav.bak: good", "Slot0.sav: good", "Slot0.sav.bak: good"})
        EXPECT_NE(said.find(line), std::string::npos) << said;

    const std::string slot = ReadFileText(data / "Slot0.sav");
    // Half of a good slot, with no backup beside it. One bad file must be enough to change the
    // exit code while the four others still read.
    std::ofstream(data / "Slot3.sav") << slot.substr(0, slot.size() / 2);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(RunCli({"--check-saves", "--data", data.string()}), EXIT_SAVES_DAMAGED);
    said = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("Slot3.sav: does not read"), std::string::npos) << said;
    EXPECT_TRUE(fs::exists(data / "Slot3.sav")) << "a check moves nothing";
    EXPECT_FALSE(fs::exists(data / "Slot3.sav.damaged"));
}
