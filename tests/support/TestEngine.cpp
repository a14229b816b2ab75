#include "support/TestEngine.h"

#include "engine/platform/SdlStartup.h"
#include "game/GameSetup.h"

#include <atomic>
#include <unistd.h>

namespace velmo::test {

namespace {
std::atomic<int> tempCounter{0};

// Once per test process, the way the headless program starts, and never ended: engines come and go.
void EnsureSdl() {
    static bool done = [] {
        SdlStartup sdl;
        std::string error;
        if (sdl.StartHeadless(error)) sdl.KeepRunning();
        return true;
    }();
    (void)done;
}
} // namespace

TempDir::TempDir(const std::string& tag) {
    path = std::filesystem::temp_directory_path() /
           ("velmo-test-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(tempCounter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

TestEngine::TestEngine(const std::string& fixture, EngineSetupOptions options)
    : TestEngine(FixtureDir(fixture), std::move(options)) {}

TestEngine::TestEngine(const std::filesystem::path& contentDir, EngineSetupOptions options) {
    EnsureSdl();
    LogCapture::Clear();
    Random::Seed(1234);
    EngineConfig config;
    config.contentDir = contentDir;
    // One folder per test process: ctest runs tests side by side.
    const std::string tag = std::to_string(::getpid());
    config.dataDir = std::filesystem::temp_directory_path() / ("velmo-test-data-" + tag);
    config.cacheDir = std::filesystem::temp_directory_path() / ("velmo-test-cache-" + tag);
    config.appVersion = "1.0.0";
    engine_ = std::make_unique<Engine>(config);
    RegisterEngineTypes(engine_->Types());
    RegisterGameTypes(engine_->Types());
    AddEngineModules(*engine_, std::move(options));
    SetUpGame(*engine_);
}

TestEngine::~TestEngine() {
    auto data = engine_->Config().dataDir, cache = engine_->Config().cacheDir;
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    std::filesystem::remove_all(cache, ec);
}

} // namespace velmo::test
