// One whole scene change through the pipeline (LoadingScene between) from one 500-object room to another
// and back, with the cover type that has no waiting of its own, so the figure is the loads, unloads,
// placement and the room's save point.
#include "engine/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/GameSetup.h"
#include "game/GameTypes.h"
#include "game/core/SceneLoad.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

using namespace velmo;
namespace fs = std::filesystem;

namespace {
constexpr int OBJECTS = 500;

nlohmann::json Room(int roomId, int gateId, int targetGate) {
    nlohmann::json objects = nlohmann::json::array();
    objects.push_back(
        {{"name", "Map"}, {"components", {{{"type", "MapInfo"}, {"room", {{"roomCounterId", roomId}}}}}}});
    objects.push_back({{"name", "Player"}, {"tag", "Player"}});
    objects.push_back({{"name", "Gate"},
                       {"position", {2, 0, 0}},
                       {"components",
                        {{{"type", "Gate"},
                          {"gateReference", {{"gateCounterId", gateId}}},
                          {"targetGateReferenceToMove", {{"gateCounterId", targetGate}}}}}}});
    // 100 props of five objects each (a root, two parts, a leaf under each) beside the three above.
    for (int i = 0; i < OBJECTS / 5; ++i) {
        nlohmann::json leaf = {{"name", "Leaf"}, {"position", {0.1, 0.2, 0}}};
        nlohmann::json child = {{"name", "Part"}, {"children", {leaf}}};
        objects.push_back({{"name", "Prop" + std::to_string(i)},
                           {"position", {i * 0.5, 0, 0}},
                           {"children", {child, child}}});
    }
    return {{"format", 1}, {"objects", objects}};
}

fs::path WritePack() {
    fs::path dir = fs::temp_directory_path() / "velmo-bench-scene-change";
    fs::create_directories(dir / "Scenes");
    fs::create_directories(dir / "Resources" / "VELMO_MapEditor");
    std::ofstream(dir / "content.json") << R"({"format": 1, "firstScene": "Loader"})";
    std::ofstream(dir / "Resources" / "VELMO_MapEditor" / "VELMO_MAP.json") << R"({"type": "MapNodeCanvas",
      "rooms": [ {"name": "RoomA", "counterId": 0, "gates": [ {"counterId": 0, "connections": [1]} ]},
                 {"name": "RoomB", "counterId": 1, "gates": [ {"counterId": 1, "connections": [0]} ]} ]})";
    std::ofstream(dir / "Scenes" / "Loader.json") << R"({"format": 1, "objects": [
      {"name": "SceneLoad", "components": [ {"type": "SceneLoad", "fader": {"objectRef": "SceneLoad/Fader"}} ],
       "children": [ {"name": "Fader", "components": [ {"type": "OverlayImage"} ]} ]} ]})";
    std::ofstream(dir / "Scenes" / "LoadingScene.json") << R"({"format": 1, "objects": []})";
    std::ofstream(dir / "Scenes" / "RoomA.json") << Room(0, 0, 1).dump();
    std::ofstream(dir / "Scenes" / "RoomB.json") << Room(1, 1, 0).dump();
    return dir;
}
} // namespace

static void BM_SceneChangeBetweenTwo500ObjectRooms(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    EngineConfig config;
    config.contentDir = WritePack();
    config.dataDir = fs::temp_directory_path() / "velmo-bench-scene-change-data";
    Engine engine(config);
    RegisterEngineTypes(engine.Types());
    RegisterGameTypes(engine.Types());
    AddEngineModules(engine, {});
    SetUpGame(engine);
    engine.Scenes().LoadScene("Loader");
    engine.Step(1.0f / 60);
    engine.Scenes().LoadScene("RoomA");
    engine.Step(1.0f / 60);
    int to = 1, frames = 0;
    for (auto _ : state) {
        SceneLoadSetting s;
        s.targetType = TargetSceneToMoveType::Gate;
        s.moveToGate.gateCounterId = to;
        if (!SceneLoad::MoveScene(s, false)) {
            state.SkipWithError("refused");
            break;
        }
        SceneLoad* loader = SceneLoad::Instance();
        while (loader->IsLoading() || !loader->OneFrameAfterIsLoadingFalse()) {
            engine.Step(1.0f / 60);
            ++frames;
        }
        to = 1 - to;
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SceneChangeBetweenTwo500ObjectRooms)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
