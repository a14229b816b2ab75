// One frame of engine overhead for 1,000 plain objects that each update and write their transform
// (position and rotation), as a mover script does.
#include "engine/EngineSetup.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <benchmark/benchmark.h>

using namespace velmo;

namespace {
struct Mover : Component {
    Vec3 velocity{0.5f, -0.25f, 0};
    float spin = 90; // degrees a second
    void Update() override {
        const float dt = Time::deltaTime;
        transform().SetPosition(transform().Position() + velocity * dt);
        transform().SetRotation(transform().Rotation() + spin * dt);
    }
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
    for (int i = 0; i < state.range(0); ++i)
        scene->CreateGameObject("Obj")->AddComponent<Mover>();
    engine.Step(1.0f / 60.0f);
    for (auto _ : state)
        engine.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    if (state.range(0) > 0 && scene->RootObjects().front()->transform.localPosition.x == 0)
        state.SkipWithError("the movers did not move");
}
BENCHMARK(BM_FrameStep1000Objects)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
