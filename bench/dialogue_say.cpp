// Say lines per second through the game's own pipeline, typing off: OrrinSay lines over the speaker, each
// behind a condition and with two of the flowchart's variables substituted, a choice of two after every 20
// lines (picked with the confirm key, as a player does). Runs on the dialogue test pack with one more
// flowchart, "Story", written out beside it. A line counts when it reaches the dialogue log.
#include "engine/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/flow/Flowchart.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlStartup.h"
#include "game/GameSetup.h"
#include "game/GameTypes.h"
#include "game/core/GlobalFlowchart.h"
#include "game/dialogue/OrrinDialogMenuBox.h"
#include "game/text/LocalizationManager.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

using namespace velmo;
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int LINES_PER_CHOICE = 20;
constexpr int PARTS = 10;

json StoryFlowchart() {
    json blocks = json::array();
    for (int part = 0; part < PARTS; ++part) {
        json commands = json::array();
        for (int line = 0; line < LINES_PER_CHOICE; ++line) {
            commands.push_back({{"type", "If"}, {"variable", "listening"}, {"value", true}});
            commands.push_back({{"type", "OrrinSay"},
                                {"waitForClick", false},
                                {"orrinCharacter", "Npc"},
                                {"charPos", {{"objectRef", "Neighbour"}}},
                                {"storyText", "Line " + std::to_string(line) +
                                                  ": {$visitor} walks {$petName} past the lamp again."}});
            commands.push_back({{"type", "End"}});
        }
        const std::string next = "Part" + std::to_string((part + 1) % PARTS);
        for (const char* option : {"Go on", "Listen"})
            commands.push_back({{"type", "OrrinDialogMenu"}, {"text", option}, {"targetBlock", next}});
        blocks.push_back({{"name", "Part" + std::to_string(part)}, {"commands", commands}});
    }
    int itemId = 1;
    for (json& b : blocks) {
        b["itemId"] = itemId++;
        for (json& c : b["commands"])
            c["itemId"] = itemId++;
    }
    json variables = json::array({{{"type", "String"}, {"key", "visitor"}, {"value", "Mimi"}},
                                  {{"type", "String"}, {"key", "petName"}, {"value", "Pip"}},
                                  {{"type", "Boolean"}, {"key", "listening"}, {"value", true}}});
    return {{"name", "Story"},
            {"components", json::array({{{"type", "Flowchart"},
                                         {"format", 1},
                                         {"localizationId", "Story"},
                                         {"variables", variables},
                                         {"blocks", blocks}}})}};
}

// Every writer in the object tree shows its words at once.
void TypingOff(json& object) {
    if (object.contains("components"))
        for (json& c : object["components"])
            if (c.value("type", "") == "Writer") c["writingSpeed"] = 0;
    if (object.contains("children"))
        for (json& child : object["children"])
            TypingOff(child);
}

// The dialogue pack copied, its Talk scene with the story added and the balloon's typing off.
bool WritePack(const fs::path& dir, std::string& error) {
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::copy(VELMO_FIXTURES_DIR "/dialogue-say", dir, fs::copy_options::recursive, ec);
    if (ec) {
        error = "cannot copy the dialogue pack: " + ec.message();
        return false;
    }
    json scene;
    if (!ReadJsonFile(dir / "Scenes" / "Talk.json", scene, error)) return false;
    for (json& o : scene["objects"])
        TypingOff(o);
    scene["objects"].push_back(StoryFlowchart());
    std::ofstream(dir / "Scenes" / "Story.json") << scene.dump(1);
    return true;
}

void Press(SDL_Scancode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = key;
    e.key.keysym.sym = SDL_GetKeyFromScancode(key);
    if (Platform* p = Platform::Current()) p->Inject(e);
}

} // namespace

static void BM_DialogueSay(benchmark::State& state) {
    std::string error;
    const fs::path dir = fs::temp_directory_path() / "velmo-bench-dialogue";
    if (!WritePack(dir, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    SdlStartup sdl;
    if (!sdl.StartHeadless(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Log::SetConsoleEnabled(false);
    Random::Seed(7);
    EngineConfig config;
    config.contentDir = dir;
    config.dataDir = dir / "data";
    config.cacheDir = dir / "cache";
    config.headless = true;
    {
        Engine engine(config);
        RegisterEngineTypes(engine.Types());
        RegisterGameTypes(engine.Types());
        AddEngineModules(engine, {});
        SetUpGame(engine);
        if (!engine.Scenes().LoadScene("Story", LoadSceneMode::Single, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        LocalizationManager::Init();
        LocalizationManager::SetActiveLanguage("English");
        engine.Step(1.0f / 60);
        GlobalFlowchart* global = GlobalFlowchart::Existing();
        GameObject* storyObject = engine.Scenes().Find("Story");
        Flowchart* story = storyObject ? storyObject->GetComponent<Flowchart>() : nullptr;
        if (!global || !story || !story->ExecuteBlock("Part0")) {
            state.SkipWithError("the story does not start");
            return;
        }
        size_t said = 0, choices = 0, frames = 0;
        // The log keeps its newest lines only, each under its own line's id: count those after the last seen.
        std::string lastId;
        auto countSaid = [&] {
            const auto& log = global->logDialogList;
            size_t from = 0;
            for (size_t i = log.size(); i-- > 0;)
                if (log[i].dID == lastId) {
                    from = i + 1;
                    break;
                }
            said += log.size() - from;
            if (!log.empty()) lastId = log.back().dID;
        };
        bool pressed = false, wasChoosing = false;
        for (auto _ : state) {
            // One line per iteration: frames run until the next one is said.
            const size_t before = said;
            for (int guard = 0; said == before && guard < 600; ++guard, ++frames) {
                OrrinDialogMenuBox* box = OrrinDialogMenuBox::Instance();
                const bool choosing = box && box->IsShown() && box->NumOption() > 0;
                if (choosing && !wasChoosing) ++choices;
                wasChoosing = choosing;
                if (pressed) {
                    Press(SDL_SCANCODE_Z, false);
                    pressed = false;
                } else if (choosing) {
                    Press(SDL_SCANCODE_Z, true);
                    pressed = true;
                }
                engine.Step(1.0f / 60);
                countSaid();
            }
            if (said == before) {
                state.SkipWithError("the story stopped saying lines");
                break;
            }
        }
        state.SetItemsProcessed(static_cast<int64_t>(said));
        state.counters["frames_per_line"] =
            said ? static_cast<double>(frames) / static_cast<double>(said) : 0;
        state.counters["choices"] = static_cast<double>(choices);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_DialogueSay)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
