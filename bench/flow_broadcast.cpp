// A message broadcast to 1,000 message handlers (100 flowcharts of 10 handlers): nobody listening for
// it, one handler taking it, and all of them taking it (1,000 blocks run).
#include "engine/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/flow/Flowchart.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

using namespace velmo;
namespace fs = std::filesystem;

namespace {
constexpr int FLOWCHARTS = 100;
constexpr int HANDLERS = 10;

// Handler j of flowchart i listens for "Msg_i_j"; with `same`, every handler listens for "Ping".
fs::path WritePack(bool same) {
    fs::path dir = fs::temp_directory_path() / (same ? "velmo-bench-flow-ping" : "velmo-bench-flow-msg");
    fs::create_directories(dir / "Scenes");
    std::ofstream(dir / "content.json") << R"({"format": 1, "firstScene": "Many"})";
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < FLOWCHARTS; ++i) {
        nlohmann::json blocks = nlohmann::json::array();
        for (int j = 0; j < HANDLERS; ++j) {
            std::string msg = same ? "Ping" : "Msg_" + std::to_string(i) + "_" + std::to_string(j);
            blocks.push_back({{"name", "B" + std::to_string(j)},
                              {"eventHandler", {{"type", "MessageReceived"}, {"message", msg}}},
                              {"commands", {{{"type", "Comment"}, {"commentText", "heard"}}}}});
        }
        objects.push_back({{"name", "Story" + std::to_string(i)},
                           {"components", {{{"type", "Flowchart"}, {"blocks", blocks}}}}});
    }
    std::ofstream(dir / "Scenes" / "Many.json") << nlohmann::json{{"format", 1}, {"objects", objects}}.dump();
    return dir;
}

void Broadcast(benchmark::State& state, bool same, const char* message, bool expectTaken) {
    Log::SetConsoleEnabled(false);
    EngineConfig config;
    config.contentDir = WritePack(same);
    Engine engine(config);
    RegisterEngineTypes(engine.Types());
    AddEngineModules(engine, {});
    engine.Scenes().LoadScene("Many");
    if (Flowchart::BroadcastMessage(message) != expectTaken) state.SkipWithError("unexpected result");
    for (auto _ : state)
        benchmark::DoNotOptimize(Flowchart::BroadcastMessage(message));
    state.SetItemsProcessed(state.iterations() * FLOWCHARTS * HANDLERS);
}
} // namespace

static void BM_Broadcast1000HandlersNoneMatch(benchmark::State& state) {
    Broadcast(state, false, "Msg_none", false);
}
static void BM_Broadcast1000HandlersOneMatches(benchmark::State& state) {
    Broadcast(state, false, "msg_57_3", true);
}
static void BM_Broadcast1000HandlersAllMatch(benchmark::State& state) {
    Broadcast(state, true, "ping", true);
}
BENCHMARK(BM_Broadcast1000HandlersNoneMatch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Broadcast1000HandlersOneMatches)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Broadcast1000HandlersAllMatch)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
