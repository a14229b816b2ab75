#pragma once
// What the fuzz targets share: a quiet log, failures that stop the fuzzer, and one running game on a content
// folder of its own, whose scene or resource file each input is written into.
#include "engine/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/SdlStartup.h"
#include "game/GameSetup.h"
#include "game/GameTypes.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#ifndef VELMO_SOURCE_DIR
#define VELMO_SOURCE_DIR "."
#endif

namespace velmo::fuzz {

// Thousands of refused inputs a second would otherwise all be printed.
inline void QuietLog() {
    static bool done = [] {
        Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)done;
    if (LogCapture::Lines().size() > 1000) LogCapture::Clear();
}

[[noreturn]] inline void Die(const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "%s%s%s\n", what, detail.empty() ? "" : ": ", detail.c_str());
    std::abort();
}

inline void WriteFile(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// A headless game on a temp content folder: content.json, Scenes/ (holding only what the target writes) and
// the demo's Resources. Made again every so many inputs, so what one input leaves running cannot pile up.
class FuzzGame {
public:
    static FuzzGame& Get() {
        static FuzzGame game;
        if (++game.uses_ % 256 == 0) game.Restart();
        return game;
    }
    Engine& engine() { return *engine_; }
    const std::filesystem::path& Content() const { return content_; }
    std::filesystem::path ScenePath(const std::string& name) const {
        return content_ / "Scenes" / (name + ".json");
    }
    std::filesystem::path ResourcePath(const std::string& name) const {
        return content_ / "Resources" / (name + ".json");
    }

private:
    FuzzGame() {
        namespace fs = std::filesystem;
        SdlStartup sdl;
        std::string error;
        if (!sdl.StartHeadless(error)) Die("SDL did not start", error);
        sdl.KeepRunning();
        root_ = fs::temp_directory_path() / ("velmo-fuzz-" + std::to_string(::getpid()));
        content_ = root_ / "content";
        fs::create_directories(content_ / "Scenes");
        std::ofstream(content_ / "content.json") << R"({"format": 1, "firstScene": "Fuzz"})";
        std::ofstream(content_ / "Scenes" / "Fuzz.json") << R"({"format": 1, "objects": []})";
        // Links to the demo's resources, beside which a target may write its own file.
        fs::create_directories(content_ / "Resources");
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(fs::path(VELMO_SOURCE_DIR) / "content" / "Resources", ec))
            fs::create_symlink(e.path(), content_ / "Resources" / e.path().filename(), ec);
        Restart();
    }
    ~FuzzGame() {
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    void Restart() {
        engine_.reset();
        EngineConfig config;
        config.contentDir = content_;
        config.dataDir = root_ / "data";
        config.cacheDir = root_ / "cache";
        config.headless = true;
        config.appVersion = "0.1.0";
        engine_ = std::make_unique<Engine>(config);
        RegisterEngineTypes(engine_->Types());
        RegisterGameTypes(engine_->Types());
        AddEngineModules(*engine_, {});
        SetUpGame(*engine_);
    }
    std::filesystem::path root_, content_;
    std::unique_ptr<Engine> engine_;
    unsigned uses_ = 0;
};

} // namespace velmo::fuzz
