// Loading a scene file of 500 to 8,000 objects: read, parse, build, resolve references, wake (the first
// entry), and the same scene entered again, built from the parsed file kept in memory.
#include "engine/EngineSetup.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

using namespace velmo;
namespace fs = std::filesystem;

namespace {
struct Marker : Component {
    float weight = 0;
    std::string label;
    Ref<GameObject> link;
    template <class V> void Fields(V& v) {
        v("weight", weight);
        v("label", label);
        v("link", link);
    }
};

fs::path WritePack(int objects) {
    fs::path dir = fs::temp_directory_path() / "velmo-bench-scene";
    fs::create_directories(dir / "Scenes");
    std::ofstream(dir / "content.json") << R"({"format": 1, "firstScene": "Big"})";
    std::ofstream out(dir / "Scenes" / "Big.json");
    out << R"({"format": 1, "objects": [)";
    for (int i = 0; i < objects; i += 4) {
        // A root with three children, one of which refers back to the root.
        out << (i ? "," : "") << R"({"name": "R)" << i << R"(", "position": [)" << i << R"(, 1],
            "components": [{"type": "Marker", "weight": 1.5, "label": "root"}], "children": [
              {"name": "A", "components": [{"type": "Marker", "link": {"objectRef": "R)"
            << i << R"("}}]},
              {"name": "B", "scale": [2, 2]}, {"name": "C", "active": false}]})";
    }
    out << "]}";
    return dir;
}
} // namespace

namespace {
void LoadAndUnload(benchmark::State& state, bool again, bool indexed = true) {
    Log::SetConsoleEnabled(false);
    EngineConfig config;
    config.contentDir = WritePack(static_cast<int>(state.range(0)));
    Engine engine(config);
    RegisterEngineTypes(engine.Types());
    engine.Types().Register<Marker>("Marker");
    engine.Scenes().SetIndexedReferences(indexed);
    engine.Scenes().UnloadScene(engine.Scenes().LoadScene("Big"));
    for (auto _ : state) {
        if (!again) {
            state.PauseTiming();
            engine.Scenes().DropParsedScenes(); // a first entry reads the file
            state.ResumeTiming();
        }
        Scene* s = engine.Scenes().LoadScene("Big");
        benchmark::DoNotOptimize(s);
        state.PauseTiming();
        if (!s) {
            state.SkipWithError("the scene did not load");
            break;
        }
        engine.Scenes().UnloadScene(s);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
} // namespace

static void BM_LoadScene(benchmark::State& state) {
    LoadAndUnload(state, false);
}
BENCHMARK(BM_LoadScene)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

// The same with every reference found by searching the tree (the engine's plain way, as before the index).
static void BM_LoadSceneTreeSearch(benchmark::State& state) {
    LoadAndUnload(state, false, false);
}
BENCHMARK(BM_LoadSceneTreeSearch)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond);

// Entering the room again: the file is not read or parsed again.
static void BM_LoadSceneAgain(benchmark::State& state) {
    LoadAndUnload(state, true);
}
BENCHMARK(BM_LoadSceneAgain)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
