// The whole frame (logic and drawing at the reference resolution) of each demo room, on the real content
// pack after the real start-up chain (Boot, Initializer, LoadingScene, first room), so the kept player,
// camera, balloon and audio manager are all there. Rooms are reached through the scene pipeline at one of
// their gates, as the game does; the room list is the map graph's, so new rooms are measured as they come.
// Per room: the player standing, the player walking back and forth, and a speech balloon showing; the
// BM_DemoRoomFramePresent rows add the window's present (SDL's software renderer, twice the frame's size).
#include "BenchWindow.h"
#include "engine/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlStartup.h"
#include "engine/render/FrameBuffer.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameSetup.h"
#include "game/GameTypes.h"
#include "game/core/GameContext.h"
#include "game/core/Gate.h"
#include "game/core/MapNodeCanvas.h"
#include "game/core/SceneLoad.h"
#include "game/core/services/PlayerService.h"
#include "game/dialogue/DialogBox.h"
#include "game/dialogue/SayDialog.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace velmo;
namespace fs = std::filesystem;

namespace {

constexpr float DT = 1.0f / 60;
constexpr int BOOT_FRAME_LIMIT = 1200;
constexpr int SETTLE_FRAMES = 120;   // after arrival: the fade, the arrival message, the balloon's fade-in
constexpr int WALK_TURN_FRAMES = 30; // half a second each way, so the walk never reaches a gate
constexpr int LINE_TYPED_FRAMES = 300;
constexpr float MIN_WALK = 0.5f; // world units the player must cover for the walking figure to count

struct Room {
    std::string name;
    std::optional<int> gate; // a gate of the room to arrive at; none: arrive by the scene's name
};

// The rooms of the game's own map graph, each with its first gate to arrive at.
std::vector<Room> ReadRooms(std::string& error) {
    std::vector<Room> rooms;
    std::shared_ptr<MapNodeCanvas> map = MapNodeCanvas::GetMainMap();
    if (!map) {
        error = std::string("no map graph at ") + MapNodeCanvas::RESOURCE_PATH;
        return rooms;
    }
    for (const RoomNode& r : map->rooms) {
        Room room;
        room.name = r.name;
        if (!r.gates.empty()) room.gate = r.gates.front().counterId;
        if (!room.name.empty()) rooms.push_back(room);
    }
    if (rooms.empty()) error = "the map graph lists no rooms";
    return rooms;
}

// The game as the executable runs it headless, kept for the whole program.
class Demo {
public:
    bool Start(std::string& error) {
        sdl = std::make_unique<SdlStartup>();
        if (!sdl->StartHeadless(error)) return false;
        Log::SetConsoleEnabled(false);
        Random::Seed(7);
        EngineConfig config;
        config.contentDir = VELMO_CONTENT_DIR;
        config.dataDir = fs::temp_directory_path() / "velmo-bench-demo-rooms" / "data";
        config.cacheDir = fs::temp_directory_path() / "velmo-bench-demo-rooms" / "cache";
        std::error_code ec;
        fs::remove_all(config.dataDir.parent_path(), ec); // from an empty data folder, like a first run
        fs::create_directories(config.dataDir);
        fs::create_directories(config.cacheDir);
        config.referenceWidth = 640;
        config.referenceHeight = 360;
        config.headless = true;
        nlohmann::json manifest;
        if (ReadJsonFile(config.contentDir / "content.json", manifest, error) &&
            manifest.contains("referenceResolution")) {
            config.referenceWidth = manifest["referenceResolution"][0].get<int>();
            config.referenceHeight = manifest["referenceResolution"][1].get<int>();
        }
        engine = std::make_unique<Engine>(config);
        RegisterEngineTypes(engine->Types());
        RegisterGameTypes(engine->Types());
        AddEngineModules(*engine, {});
        SetUpGame(*engine);
        rooms = ReadRooms(error);
        if (rooms.empty()) return false;
        if (!engine->Scenes().LoadScene("Boot", LoadSceneMode::Single, &error)) return false;
        for (int i = 0; i < BOOT_FRAME_LIMIT; ++i) {
            engine->Step(DT);
            if (!engine->FatalError().empty()) {
                error = engine->FatalError();
                return false;
            }
            if (Settled() && InRoom()) return Settle();
        }
        error = "the start-up chain reached no room of the map";
        return false;
    }

    // Moves to the room through the scene pipeline unless it is there already.
    bool GoTo(const Room& room, std::string& error) {
        if (ActiveScene() == room.name) return true;
        SceneLoadSetting s;
        if (room.gate) {
            s.targetType = TargetSceneToMoveType::Gate;
            s.moveToGate.gateCounterId = *room.gate;
        } else {
            s.targetType = TargetSceneToMoveType::SceneName;
            s.sceneName = room.name;
        }
        if (!SceneLoad::MoveScene(s, false)) {
            error = "the scene pipeline refused the change to '" + room.name + "'";
            return false;
        }
        for (int i = 0; i < BOOT_FRAME_LIMIT && !Settled(); ++i)
            engine->Step(DT);
        if (ActiveScene() != room.name) {
            error = "the change to '" + room.name + "' ended in '" + ActiveScene() + "'";
            return false;
        }
        return Settle();
    }

    // Whether the frames since GoTo stayed in the room without a scene change.
    bool StillIn(const Room& room) const {
        return ActiveScene() == room.name && !SceneLoad::AnyChangeRunning();
    }

    void Key(SDL_Scancode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = key;
        e.key.keysym.sym = SDL_GetKeyFromScancode(key);
        if (Platform* p = Platform::Current()) p->Inject(e);
    }

    // The side to walk to first: away from the room's nearest gate.
    bool AwayFromGateIsLeft() const {
        auto* playerService = Service<PlayerService>("bench");
        GameObject* player = playerService ? playerService->Object() : nullptr;
        if (!player) return false;
        const float x = player->transform.Position().x;
        std::optional<float> nearest;
        for (Gate* g : engine->Scenes().FindObjectsOfType<Gate>()) {
            float gx = g->transform().Position().x;
            if (!nearest || std::abs(gx - x) < std::abs(*nearest - x)) nearest = gx;
        }
        return nearest && *nearest > x;
    }

    // A long line in the kept balloon, typed out and waiting for the player, shown the way a say command
    // shows a line without a speaker.
    bool ShowBalloon() {
        DialogBox* balloon = DialogBox::MainDialogBox();
        if (!balloon) return false;
        SayDialog::SetActiveSayDialog(balloon);
        balloon->gameObject()->SetActive(true);
        balloon->Say("", "The lamp by the gate has been on since the evening; nobody knows who lit it.", true,
                     true, false, true, false, "", nullptr);
        balloon->AnimateIn();
        for (int i = 0; i < LINE_TYPED_FRAMES; ++i)
            engine->Step(DT);
        return BalloonShowing();
    }

    static bool BalloonShowing() {
        DialogBox* balloon = DialogBox::MainDialogBox();
        CanvasGroup* group = balloon ? balloon->canvasGroup.Get() : nullptr;
        return balloon && balloon->gameObject()->ActiveInHierarchy() && group && group->alpha > 0.99f;
    }

    void HideBalloon() {
        if (DialogBox* balloon = DialogBox::MainDialogBox()) balloon->ForceHide(true);
        Settle();
    }

    std::unique_ptr<SdlStartup> sdl;
    std::unique_ptr<Engine> engine;
    std::vector<Room> rooms;

private:
    static bool Settled() {
        SceneLoad* loader = SceneLoad::Instance();
        return loader && !loader->IsLoading() && loader->OneFrameAfterIsLoadingFalse() &&
               !SceneLoad::AnyChangeRunning();
    }
    std::string ActiveScene() const {
        Scene* s = engine->Scenes().GetActiveScene();
        return s ? s->Name() : std::string();
    }
    bool InRoom() const {
        for (auto& r : rooms)
            if (r.name == ActiveScene()) return true;
        return false;
    }
    bool Settle() {
        for (int i = 0; i < SETTLE_FRAMES; ++i)
            engine->Step(DT);
        return engine->FatalError().empty();
    }
};

Demo g_demo;

enum class Activity { Standing, Walking, Balloon };

// Opened on the first present row, kept for the rest.
std::unique_ptr<BenchWindow> g_window;

void BM_DemoRoomFrame(benchmark::State& state, const Room& room, Activity activity, bool present) {
    std::string error;
    if (!g_demo.GoTo(room, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Engine& engine = *g_demo.engine;
    FrameBuffer& frame = FrameBuffer::Of(engine.Frame());
    if (present && !g_window) {
        auto window = std::make_unique<BenchWindow>();
        if (!window->Open(frame.Width(), frame.Height(), error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        g_window = std::move(window);
    }
    BenchWindow* window = present ? g_window.get() : nullptr;
    auto step = [&] {
        engine.Step(DT);
        if (window) window->Present(frame);
    };
    if (activity == Activity::Walking) {
        bool left = g_demo.AwayFromGateIsLeft();
        g_demo.Key(left ? SDL_SCANCODE_LEFT : SDL_SCANCODE_RIGHT, true);
        int frame = 0;
        auto* playerService = Service<PlayerService>("bench");
        GameObject* player = playerService ? playerService->Object() : nullptr;
        float minX = player ? player->transform.Position().x : 0, maxX = minX;
        for (auto _ : state) {
            step();
            if (player) {
                minX = std::min(minX, player->transform.Position().x);
                maxX = std::max(maxX, player->transform.Position().x);
            }
            if (++frame == WALK_TURN_FRAMES) {
                frame = 0;
                g_demo.Key(left ? SDL_SCANCODE_LEFT : SDL_SCANCODE_RIGHT, false);
                left = !left;
                g_demo.Key(left ? SDL_SCANCODE_LEFT : SDL_SCANCODE_RIGHT, true);
            }
        }
        g_demo.Key(left ? SDL_SCANCODE_LEFT : SDL_SCANCODE_RIGHT, false);
        engine.Step(DT);
        if (maxX - minX < MIN_WALK && state.iterations() > WALK_TURN_FRAMES)
            state.SkipWithError("the player did not walk");
    } else if (activity == Activity::Balloon) {
        if (!g_demo.ShowBalloon()) {
            state.SkipWithError("the kept balloon does not show a line");
            return;
        }
        for (auto _ : state)
            step();
        if (!Demo::BalloonShowing()) state.SkipWithError("the balloon closed during the frames");
        g_demo.HideBalloon();
    } else {
        for (auto _ : state)
            step();
    }
    if (!engine.FatalError().empty()) state.SkipWithError(engine.FatalError().c_str());
    if (!g_demo.StillIn(room)) state.SkipWithError("the frames left the room (a gate was reached)");
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::string error;
    if (!g_demo.Start(error)) {
        std::fprintf(stderr, "bench_demo_rooms: cannot start the demo: %s\n", error.c_str());
        return 1;
    }
    const std::pair<Activity, const char*> activities[] = {
        {Activity::Standing, "Standing"}, {Activity::Walking, "Walking"}, {Activity::Balloon, "Balloon"}};
    for (bool present : {false, true})
        for (const Room& room : g_demo.rooms)
            for (auto [activity, label] : activities)
                benchmark::RegisterBenchmark(
                    ((present ? "BM_DemoRoomFramePresent/" : "BM_DemoRoomFrame/") + room.name + "/" + label)
                        .c_str(),
                    [&room, activity = activity, present](benchmark::State& s) {
                        BM_DemoRoomFrame(s, room, activity, present);
                    })
                    ->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_window.reset();
    g_demo.engine.reset();
    g_demo.sdl.reset();
    return 0;
}
