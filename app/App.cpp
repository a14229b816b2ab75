#include "app/App.h"
#include "app/ImportRows.h"

#include "engine/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/AtomicFile.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/LocalGameServices.h"
#include "engine/platform/PlatformPaths.h"
#include "engine/platform/SdlStartup.h"
#include "engine/platform/StopSignals.h"
#include "engine/platform/Window.h"
#include "engine/render/FatalErrorScreen.h"
#include "engine/render/FrameBuffer.h"
#include "game/GameSetup.h"
#include "game/GameTypes.h"
#include "game/core/VelmoSaveManager.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <system_error>

#ifndef VELMO_SOURCE_CONTENT_DIR
#define VELMO_SOURCE_CONTENT_DIR "content"
#endif
#ifndef VELMO_VERSION
#define VELMO_VERSION "0.0.0"
#endif

namespace velmo {

namespace fs = std::filesystem;

namespace {
// About six months of frames at 60 a second: any longer is a typing slip, not a run.
constexpr int64_t MAX_FRAMES = 1'000'000'000;
constexpr double MIN_FIXED_DT = 0.0001;
constexpr double MAX_FIXED_DT = 1.0;

struct ContentManifest {
    std::string firstScene;
    int width = 640;
    int height = 360;
};

bool ReadManifest(const fs::path& dir, ContentManifest& m, std::string& error) {
    nlohmann::json j;
    if (!ReadJsonFile(dir / "content.json", j, error)) return false;
    auto bad = [&](const std::string& what) {
        error = "content.json: " + what;
        return false;
    };
    if (!j.is_object()) return bad("expected an object");
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "format" && it.key() != "firstScene" && it.key() != "referenceResolution")
            return bad("unknown field '" + it.key() + "'");
    if (!j.contains("format") || j["format"] != 1) return bad("field 'format' must be 1");
    if (!j.contains("firstScene") || !j["firstScene"].is_string())
        return bad("field 'firstScene' must name a scene");
    m.firstScene = j["firstScene"].get<std::string>();
    if (j.contains("referenceResolution")) {
        auto& r = j["referenceResolution"];
        if (!r.is_array() || r.size() != 2 || !r[0].is_number_integer() || !r[1].is_number_integer() ||
            r[0].get<int>() < 16 || r[1].get<int>() < 16 || r[0].get<int>() > 4096 || r[1].get<int>() > 4096)
            return bad("field 'referenceResolution' must be [width, height] in 16..4096");
        m.width = r[0].get<int>();
        m.height = r[1].get<int>();
    }
    return true;
}

void PrintNoDisplay(const std::string& why) {
    std::fprintf(stderr,
                 "velmo: cannot open a window (%s).\n"
                 "To run without a display, use the headless form, e.g.:\n"
                 "  velmo --headless --frames 600 --screenshot 600:frame.png\n",
                 why.c_str());
}

// Every save file read by the game's own readers; nothing is changed, so it may run beside a game.
int CheckSaves(const fs::path& content, const fs::path& data) {
    EngineConfig config;
    config.contentDir = content;
    config.dataDir = data;
    config.appVersion = VELMO_VERSION;
    Engine engine(config);
    std::vector<std::string> report;
    const bool good = VelmoSaveManager::CheckSaveFiles(data, report);
    for (const std::string& line : report)
        std::printf("%s\n", line.c_str());
    if (report.empty()) std::printf("no save files in '%s'\n", data.string().c_str());
    return good ? EXIT_OK : EXIT_SAVES_DAMAGED;
}

} // namespace

int RunApp(const AppOptions& o) {
    if (!o.logFile.empty() && !Log::OpenFile(o.logFile)) {
        std::fprintf(stderr, "velmo: cannot write the log file '%s'\n", o.logFile.string().c_str());
        return EXIT_USAGE;
    }
    struct LogFileCloser {
        ~LogFileCloser() { Log::CloseFile(); }
    } closeLog;

    if (o.headless && o.frames < 0 && !o.checkSaves) {
        std::fprintf(stderr, "velmo: --headless needs --frames N\n");
        return EXIT_USAGE;
    }
    fs::path content =
        o.contentDir.empty() ? PlatformPaths::FindBundledContent(VELMO_SOURCE_CONTENT_DIR) : o.contentDir;
    if (!PlatformPaths::IsContentDir(content)) {
        std::fprintf(stderr, "velmo: no content at '%s' (a content folder holds content.json)\n",
                     content.string().c_str());
        return EXIT_CONTENT;
    }
    ContentManifest manifest;
    std::string error;
    if (!ReadManifest(content, manifest, error)) {
        std::fprintf(stderr, "velmo: %s\n", error.c_str());
        return EXIT_CONTENT;
    }

    if (o.checkSaves)
        return CheckSaves(content, o.dataDir.empty() ? PlatformPaths::DefaultDataDir() : o.dataDir);

    StopSignals stopSignals;
    SdlStartup sdl;
    if (o.headless) {
        if (!sdl.StartHeadless(error)) {
            std::fprintf(stderr, "velmo: SDL failed to start: %s\n", error.c_str());
            return EXIT_USAGE;
        }
    } else if (!sdl.StartWindowed(error)) {
        PrintNoDisplay(error);
        return EXIT_USAGE;
    }

    EngineConfig config;
    config.contentDir = content;
    config.dataDir = o.dataDir.empty() ? PlatformPaths::DefaultDataDir() : o.dataDir;
    config.cacheDir = o.cacheDir.empty() ? PlatformPaths::DefaultCacheDir() : o.cacheDir;
    config.referenceWidth = manifest.width;
    config.referenceHeight = manifest.height;
    config.headless = o.headless;
    config.appVersion = VELMO_VERSION;
    std::error_code ec;
    fs::create_directories(config.dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "velmo: cannot create the data folder '%s': %s\n",
                     config.dataDir.string().c_str(), ec.message().c_str());
        return EXIT_USAGE;
    }
    // Held to the end of the run, after the engine and its last save are gone.
    DataFolderLock lock;
    switch (lock.Acquire(config.dataDir, error)) {
    case DataFolderLock::Result::Held:
        // No other copy writes here now, so temp files of our names are left over from an interrupted write.
        if (int stale = AtomicFile::RemoveStaleTemps(config.dataDir))
            Log::Info("Removed {} temp file(s) left by an interrupted save", stale);
        break;
    case DataFolderLock::Result::InUse:
        std::fprintf(stderr, "velmo: %s; only one copy may run on a data folder (or give another --data)\n",
                     error.c_str());
        return EXIT_DATA_IN_USE;
    case DataFolderLock::Result::Failed:
        Log::Warning("Data folder not locked ({}); saving may fail too", error);
        break;
    }
    fs::create_directories(config.cacheDir, ec);

    EngineSetupOptions setup;
    if (!o.inputFile.empty() && !setup.script.Load(o.inputFile, error)) {
        std::fprintf(stderr, "velmo: input script %s\n", error.c_str());
        return EXIT_USAGE;
    }
    if (o.seed) Random::Seed(*o.seed);

    std::unique_ptr<Window> window;
    if (!o.headless) {
        window = std::make_unique<Window>();
        if (!window->Open("Velmo", manifest.width, manifest.height, error)) {
            PrintNoDisplay(error);
            return EXIT_USAGE;
        }
        setup.window = window.get();
    }
    FramePacer pacer(window.get(), o.fixedDt);
    setup.pacer = &pacer;

    int exitCode = EXIT_OK;
    {
        Engine engine(config);
        RegisterEngineTypes(engine.Types());
        RegisterGameTypes(engine.Types());
        AddEngineModules(engine, std::move(setup));
        // No platform services behind this build: the local stand-in keeps the earned ids.
        engine.AddModule(std::make_unique<LocalGameServices>(engine.Config().dataDir));
        SetUpGame(engine);
        Log::Info("Velmo {} on '{}'", VELMO_VERSION, content.string());

        const std::string first = o.scene.empty() ? manifest.firstScene : o.scene;
        if (!engine.Scenes().LoadScene(first, LoadSceneMode::Single, &error)) {
            std::fprintf(stderr, "velmo: cannot start: %s\n", error.c_str());
            return EXIT_CONTENT;
        }

        std::string fatal;
        for (int64_t frame = 1; o.frames < 0 || frame <= o.frames; ++frame) {
            const float dt = pacer.BeginFrame();
            FrameBuffer& shown = FrameBuffer::Of(engine.Frame());
            if (fatal.empty()) {
                engine.Step(dt);
                if (!engine.FatalError().empty()) {
                    fatal = engine.FatalError();
                    std::fprintf(stderr, "velmo: %s\n", fatal.c_str());
                    // The game stops here; a window shows what went wrong until it is closed.
                    FatalErrorScreen::Draw(shown, fatal, o.logFile.string());
                }
            } else if (window->CloseRequested()) {
                break;
            }
            if (window) window->Present(shown);
            // Headless ends at once; the shots it would still have taken show the error screen, as a
            // window would.
            const bool last = !fatal.empty() && !window;
            for (auto& [f, path] : o.screenshots)
                if ((f == frame || (last && f > frame)) && !shown.SavePng(path, error)) {
                    std::fprintf(stderr, "velmo: cannot write screenshot '%s': %s\n", path.string().c_str(),
                                 error.c_str());
                    exitCode = EXIT_USAGE;
                }
            if (last) break;
            if (const int signal = StopSignals::Received()) {
                Log::Info("Stopped by signal {}", signal);
                exitCode = StopSignals::ExitCode(signal);
                break;
            }
            if (fatal.empty() && engine.QuitRequested()) break;
            pacer.EndFrame();
        }
        if (!fatal.empty()) exitCode = EXIT_CONTENT;
    }
    return exitCode;
}

int RunVelmo(int argc, char** argv) {
    // The author's tools are subcommands; everything else runs the game.
    if (argc > 1 && std::string_view(argv[1]) == "import-rows") return RunImportRows(argc - 1, argv + 1);
    CLI::App cli{"Velmo: a side-scrolling narrative adventure"};
    cli.footer("Author's tool: velmo import-rows IN OUT turns a dialogue spreadsheet into a flowchart "
               "(velmo import-rows --help)");
    AppOptions o;
    std::vector<std::string> shots;
    std::string content, data, cache, input, log, frames;
    uint64_t seed = 0;
    std::string fixedDt;
    cli.add_option("--content", content, "Content folder (default: the bundled content)");
    cli.add_option("--data", data, "Folder for saves and settings (default: the user's data folder)");
    cli.add_option("--cache", cache, "Temporary cache folder (default: the user's cache folder)");
    cli.add_option("--scene", o.scene, "Scene to start in (default: the content's first scene)");
    cli.add_flag("--headless", o.headless, "Run without a window or sound card");
    auto* framesOpt = cli.add_option("--frames", frames, "Number of frames to run, then exit");
    auto* fixedDtOpt =
        cli.add_option("--fixed-dt", fixedDt,
                       "Frame time of each frame in seconds (default: 1/60 headless, measured in a window)");
    cli.add_option("--input", input, "Scripted input, one event a line");
    cli.add_option("--screenshot", shots, "FRAME:PNG, the frame as shown after FRAME (repeatable)");
    cli.add_option("--log", log, "Copy the engine log to this file");
    auto* seedOpt = cli.add_option("--seed", seed, "Seed of the random numbers");
    cli.add_flag("--check-saves", o.checkSaves,
                 "Read every save file in the data folder, print one line each and exit (0: all read)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? EXIT_OK : EXIT_USAGE;
    }
    // Checked here rather than by the parser: its messages for these are a 310-digit bound or nothing.
    if (framesOpt->count()) {
        int64_t n = 0;
        auto [p, ec] = std::from_chars(frames.data(), frames.data() + frames.size(), n);
        if (frames.empty() || ec != std::errc() || p != frames.data() + frames.size() || n < 1 ||
            n > MAX_FRAMES) {
            std::fprintf(stderr, "velmo: --frames wants a whole number from 1 to %lld, got '%s'\n",
                         static_cast<long long>(MAX_FRAMES), frames.c_str());
            return EXIT_USAGE;
        }
        o.frames = n;
    }
    if (fixedDtOpt->count()) {
        double dt = 0;
        auto [p, ec] = std::from_chars(fixedDt.data(), fixedDt.data() + fixedDt.size(), dt);
        if (fixedDt.empty() || ec != std::errc() || p != fixedDt.data() + fixedDt.size() ||
            !std::isfinite(dt) || dt < MIN_FIXED_DT || dt > MAX_FIXED_DT) {
            std::fprintf(stderr, "velmo: --fixed-dt wants seconds from %g to %g, got '%s'\n", MIN_FIXED_DT,
                         MAX_FIXED_DT, fixedDt.c_str());
            return EXIT_USAGE;
        }
        o.fixedDt = dt;
    }
    if (!input.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(input, ec)) {
            std::fprintf(stderr, "velmo: --input wants a script file, and '%s' is %s\n", input.c_str(),
                         std::filesystem::exists(input, ec) ? "not a file" : "missing");
            return EXIT_USAGE;
        }
    }
    for (auto& s : shots) {
        auto colon = s.find(':');
        int64_t f = 0;
        auto [p, ec] = colon == std::string::npos ? std::from_chars(s.data(), s.data(), f)
                                                  : std::from_chars(s.data(), s.data() + colon, f);
        if (colon == std::string::npos || ec != std::errc() || p != s.data() + colon || f < 1 ||
            colon + 1 >= s.size()) {
            std::fprintf(stderr, "velmo: --screenshot wants FRAME:PNG with FRAME from 1, got '%s'\n",
                         s.c_str());
            return EXIT_USAGE;
        }
        if (o.frames >= 0 && f > o.frames) {
            std::fprintf(stderr, "velmo: --screenshot %s is past the last frame (--frames %lld)\n", s.c_str(),
                         static_cast<long long>(o.frames));
            return EXIT_USAGE;
        }
        o.screenshots.emplace_back(f, s.substr(colon + 1));
    }
    o.contentDir = content;
    o.dataDir = data;
    o.cacheDir = cache;
    o.inputFile = input;
    o.logFile = log;
    if (seedOpt->count()) o.seed = seed;
    return RunApp(o);
}

} // namespace velmo
