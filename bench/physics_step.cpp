// One fixed physics step over 2,000 moving trigger boxes (each a kinematic body and a trigger), scattered
// over a strip 24 units tall (a long room), each object with a listener component so contact delivery is part
// of the figure. Arguments: colliders, strip width. At 2,000 over 160 units the world is dense (almost every
// box touches another); over 640 units it is sparse (about one in four does).
#include "engine/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

using namespace velmo;

namespace {

class Listener : public Component {
public:
    int count = 0;
    void OnTriggerEnter(Collider&) override { ++count; }
    void OnTriggerStay(Collider&) override { ++count; }
    void OnTriggerExit(Collider&) override { ++count; }
    void OnCollisionEnter(Collider&) override { ++count; }
    void OnCollisionStay(Collider&) override { ++count; }
    void OnCollisionExit(Collider&) override { ++count; }
};

struct World {
    std::unique_ptr<Engine> engine;
    PhysicsWorld* physics = nullptr;
    std::vector<RigidBody*> bodies;

    World(int colliders, float width) {
        Log::SetConsoleEnabled(false);
        EngineConfig config;
        config.contentDir = std::filesystem::temp_directory_path() / "velmo-bench-empty";
        engine = std::make_unique<Engine>(config);
        RegisterEngineTypes(engine->Types());
        // Physics alone: the step is timed directly, without the platform's event pump.
        physics = static_cast<PhysicsWorld*>(engine->AddModule(std::make_unique<PhysicsWorld>()));
        Random::Seed(7);
        for (int i = 0; i < colliders; ++i) {
            GameObject* go = engine->Scenes().CreateGameObject("Box");
            go->transform.localPosition = {Random::Range(-width / 2, width / 2), Random::Range(-12.0f, 12.0f),
                                           0};
            auto* box = go->AddComponent<BoxCollider>();
            box->size = {Random::Range(0.5f, 1.5f), Random::Range(0.5f, 1.5f)};
            box->isTrigger = true;
            go->AddComponent<Listener>();
            auto* rb = go->AddComponent<RigidBody>();
            rb->isKinematic = true;
            rb->velocity = {Random::Range(-3.0f, 3.0f), Random::Range(-3.0f, 3.0f)};
            bodies.push_back(rb);
        }
    }
    ~World() {
        bodies.clear();
        engine.reset();
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    World w(static_cast<int>(state.range(0)), static_cast<float>(state.range(1)));
    const float dt = 1.0f / 60.0f;
    int steps = 0;
    for (auto _ : state) {
        w.physics->FixedStep(dt);
        // Back and forth, so the bodies stay in the room however long the run.
        if (++steps % 120 == 0)
            for (RigidBody* rb : w.bodies)
                rb->velocity = {-rb->velocity.x, -rb->velocity.y};
    }
    state.counters["contacts"] = static_cast<double>(w.physics->ContactCount());
    if (w.physics->ContactCount() == 0) state.SkipWithError("no trigger contacts");
    state.counters["colliders"] = static_cast<double>(w.physics->ColliderCount());
}
BENCHMARK(BM_PhysicsStep)
    ->Args({2000, 160})
    ->Args({2000, 640})
    ->Args({5000, 400})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
