#pragma once
#include "engine/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameTypes.h"

#include <filesystem>
#include <string>

namespace velmo::test {

inline std::filesystem::path FixtureDir(const std::string& name) {
    return std::filesystem::path(VELMO_FIXTURES_DIR) / name;
}

// A fresh temp folder per call, removed by the caller's TempDir destructor.
struct TempDir {
    std::filesystem::path path;
    explicit TempDir(const std::string& tag);
    ~TempDir();
};

// A headless engine on a fixture content pack (tests/fixtures/<name>), every type registered, the log
// capture cleared and the random numbers seeded. Step() runs frames with a fixed delta; nothing sleeps.
class TestEngine {
public:
    explicit TestEngine(const std::string& fixture = "core", EngineSetupOptions options = {});
    explicit TestEngine(const char* fixture, EngineSetupOptions options = {})
        : TestEngine(std::string(fixture), std::move(options)) {}
    explicit TestEngine(const std::filesystem::path& contentDir, EngineSetupOptions options = {});
    ~TestEngine();

    Engine& engine() { return *engine_; }
    SceneManager& Scenes() { return engine_->Scenes(); }
    TypeRegistry& Types() { return engine_->Types(); }
    void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i)
            engine_->Step(dt);
    }

private:
    std::unique_ptr<Engine> engine_;
};

} // namespace velmo::test
