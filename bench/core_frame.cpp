// One frame of engine overhead for 1,000 plain objects that each update.
#include "engine/EngineSetup.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

#include <benchmark/benchmark.h>

using namespace velmo;

namespace {
struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};
} // namespace

static void BM_FrameStep1000Objects(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    EngineConfig config;
    config.contentDir = VELMO_CONTENT_DIR;
    Engine engine(config);
    RegisterEngineTypes(engine.Types());
    AddEngineModules(engine, {});
    Scene* scene = engine.Scenes().KeptScene();
    for (int i = 0; i < state.range(0); ++i) scene->CreateGameObject("Obj")->AddComponent<Spinner>();
    engine.Step(1.0f / 60.0f);
    for (auto _ : state) engine.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameStep1000Objects)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
