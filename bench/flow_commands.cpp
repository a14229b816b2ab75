// One million executed trivial commands (set + if): the run loop's cost per command, and its heap use
// in the steady state (every allocation of the process is counted while the block runs).
#include "engine/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/flow/Flowchart.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

using namespace velmo;
namespace fs = std::filesystem;

namespace {
size_t allocations = 0;
}

// The counting operators forward to malloc/free, which GCC cannot see through once they are inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {
constexpr int GROUPS = 333; // SetVariable, If, End: 999 commands a run

fs::path WritePack() {
    fs::path dir = fs::temp_directory_path() / "velmo-bench-flow-commands";
    fs::create_directories(dir / "Scenes");
    std::ofstream(dir / "content.json") << R"({"format": 1, "firstScene": "Run"})";
    nlohmann::json commands = nlohmann::json::array();
    for (int i = 0; i < GROUPS; ++i) {
        commands.push_back(
            {{"type", "SetVariable"}, {"variable", "x"}, {"setOperator", "Add"}, {"value", 1}});
        commands.push_back({{"type", "If"},
                            {"variable", "x"},
                            {"compareOperator", "GreaterThan"},
                            {"value", {{"variable", "zero"}}}});
        commands.push_back({{"type", "End"}});
    }
    nlohmann::json fc = {{"type", "Flowchart"},
                         {"variables",
                          {{{"type", "Integer"}, {"key", "x"}, {"value", 0}},
                           {{"type", "Integer"}, {"key", "zero"}, {"value", 0}}}},
                         {"blocks", {{{"name", "Run"}, {"commands", commands}}}}};
    nlohmann::json scene = {{"format", 1}, {"objects", {{{"name", "Story"}, {"components", {fc}}}}}};
    std::ofstream(dir / "Scenes" / "Run.json") << scene.dump();
    return dir;
}
} // namespace

static void BM_MillionTrivialCommands(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    EngineConfig config;
    config.contentDir = WritePack();
    Engine engine(config);
    RegisterEngineTypes(engine.Types());
    AddEngineModules(engine, {});
    engine.Scenes().LoadScene("Run");
    Flowchart* fc = engine.Scenes().Find("Story")->GetComponent<Flowchart>();
    Block* block = fc->FindBlock("Run");
    const int runs = 1000000 / block->CommandCount() + 1; // just over a million commands
    fc->ExecuteBlock(block);                              // warm
    size_t allocs = 0;
    for (auto _ : state) {
        size_t before = allocations;
        for (int r = 0; r < runs; ++r)
            fc->ExecuteBlock(block);
        allocs += allocations - before;
    }
    benchmark::DoNotOptimize(fc->GetVariable("x")->GetInt());
    const double commands = static_cast<double>(state.iterations()) * runs * block->CommandCount();
    state.SetItemsProcessed(static_cast<int64_t>(commands));
    state.counters["commands"] = static_cast<double>(runs) * block->CommandCount();
    state.counters["allocs_per_command"] = static_cast<double>(allocs) / commands;
}
BENCHMARK(BM_MillionTrivialCommands)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
