#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmo {

struct AppOptions {
    std::filesystem::path contentDir; // empty: the bundled content
    std::filesystem::path dataDir;    // empty: the user's data folder
    std::filesystem::path cacheDir;   // empty: the user's cache folder
    std::string scene;                // empty: the content's first scene
    bool headless = false;
    int64_t frames = -1;           // -1: until quit (window only)
    std::optional<double> fixedDt; // frame time; empty: 1/60 s headless, the measured time in a window
    std::filesystem::path inputFile;
    std::vector<std::pair<int64_t, std::filesystem::path>> screenshots;
    std::filesystem::path logFile;
    std::optional<uint64_t> seed;
    bool checkSaves = false; // read every save file in the data folder, report, and exit
};

// Exit codes of velmo; a run stopped by SIGTERM or SIGINT ends with 128 + the signal (StopSignals).
enum AppExit { EXIT_OK = 0, EXIT_USAGE = 1, EXIT_CONTENT = 2, EXIT_DATA_IN_USE = 3, EXIT_SAVES_DAMAGED = 4 };

// The whole program: parse the command line and run. Tests call these in-process.
int RunVelmo(int argc, char** argv);
int RunApp(const AppOptions& options);

} // namespace velmo
