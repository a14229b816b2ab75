// The program itself, run as a child process: SIGTERM or SIGINT ends a long headless run cleanly with
// 128 + the signal, leaving the saves whole.
#include "support/TestEngine.h"

#include "engine/core/JsonFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

// Spawns the built program once per signal, waits until its log shows that play has begun, sends
// the signal and collects the exit status. WaitFor bounds both waits, first polling the log and
// then waitpid. Each pass has its own temporary folder, and the child gets this process's
// environment through environ.
extern char** environ;

using velmo::test::TempDir;
namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;

// The read's result is ignored because polling starts as soon as the child does, when the log may
// not exist yet.
std::string ReadLog(const fs::path& log) {
    std::string text, error;
    velmo::ReadTextFile(log, text, error);
    return text;
}

// Waits up to `atMost` for `done`, checking every few milliseconds.
template <class F> bool WaitFor(F done, std::chrono::milliseconds atMost) {
    const auto until = std::chrono::steady_clock::now() + atMost;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

} // namespace

TEST(AppStopSignals, TermAndIntEndALongHeadlessRunCleanly) {
    const std::string velmo = VELMO_BINARY_DIR "/app/velmo";
    ASSERT_TRUE(fs::exists(velmo)) << velmo;
    for (int signal : {SIGTERM, SIGINT}) {
        TempDir dir("signal");
        const fs::path log = dir.path / "run.log", data = dir.path / "data";
        // Far more frames than the test would ever wait for.
        std::vector<std::string> args = {velmo,    "--headless",  "--frames", "100000000",
                                         "--data", data.string(), "--cache",  (dir.path / "cache").string(),
                                         "--log",  log.string()};
        // These pointers refer into the strings of args, which must stay unchanged until the
        // spawn; the list has to end with a null.
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        // The child's console goes to a file beside its log.
        const std::string console = (dir.path / "console.txt").string();
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Runs after the open above, so stderr joins the console file; the other way round it
        // would follow the test's own stdout.
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, velmo.c_str(), &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        ASSERT_EQ(spawned, 0);

        // A failure here does not end the test, so the child is still signalled and reaped below.
        const bool playing =
            WaitFor([&] { return ReadLog(log).find("Street reached") != std::string::npos; }, 60s);
        EXPECT_TRUE(playing) << ReadLog(log);
        ::kill(pid, signal);
        int status = 0;
        // With WNOHANG, waitpid gives 0 while the child runs and its pid once it has ended,
        // filling status.
        const bool ended = WaitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, 30s);
        // Done before the assertion, which leaves the test at once: SIGKILL cannot be caught, so
        // the blocking wait returns and no child is left running.
        if (!ended) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
        }
        ASSERT_TRUE(ended) << "signal " << signal << " left the run going";
        ASSERT_TRUE(WIFEXITED(status)) << "signal " << signal << " killed the program instead of ending it";
        // On Linux that is 143 for SIGTERM (15) and 130 for SIGINT (2).
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        EXPECT_NE(ReadLog(log).find("Stopped by signal " + std::to_string(signal)), std::string::npos);
        EXPECT_TRUE(fs::exists(data / "MainData.sav"));
        for (auto& entry : fs::directory_iterator(data))
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
}
