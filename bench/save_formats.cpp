// Encoding and decoding the main save file and a slot holding a save point with 500 variables and 50 log
// lines, and both written to disk as the game saves them (atomically, fsync'd, the last copy kept as the
// backup).
#include "engine/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/flow/FlowchartData.h"
#include "game/GameSetup.h"
#include "game/GameTypes.h"
#include "game/core/MirelSaveData.h"
#include "game/core/RecordJson.h"
#include "game/core/RuntimeSaves.h"
#include "game/core/SavePointData.h"
#include "game/core/VelmoSaveDataFormat.h"
#include "game/core/VelmoSaveManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace velmo;

namespace {
VelmoSaveData MainData() {
    VelmoSaveData d;
    d.version = "1.0.0";
    d.activeLanguage = "en";
    d.keyBindingData = std::string(2000, 'k');
    for (int i = 0; i < 50; ++i)
        d.UnlockedAchievements().push_back("Achievement" + std::to_string(i));
    return d;
}

MirelSaveData Slot() {
    SavePointData sp = SavePointData::Create("Street", "3", "Street");
    for (int f = 0; f < 5; ++f) {
        FlowchartData fd;
        fd.flowchartName = "Flowchart" + std::to_string(f);
        for (int i = 0; i < 25; ++i) {
            fd.intVars.push_back({"int" + std::to_string(i), i});
            fd.floatVars.push_back({"float" + std::to_string(i), i * 0.5f});
            fd.boolVars.push_back({"bool" + std::to_string(i), i % 2 == 0});
            fd.stringVars.push_back({"text" + std::to_string(i), "value \"" + std::to_string(i) + "\""});
        }
        sp.saveDataItems.push_back({SaveDataItem::FLOWCHART_DATA, fd.ToText()});
    }
    for (int i = 0; i < 50; ++i)
        sp.logDialogList.push_back({"", "SAY.Town." + std::to_string(i) + ".", "Zizo"});
    sp.sessionData = SessionData::NewSessionData(14);
    MirelSaveData slot("save_data3", "1.0.0");
    slot.saveHistory.savePoint = sp.ToJsonText();
    return slot;
}
} // namespace

static void BM_MainDataEncode(benchmark::State& state) {
    VelmoSaveData d = MainData();
    std::vector<uint8_t> bytes;
    std::string error;
    for (auto _ : state)
        benchmark::DoNotOptimize(VelmoSaveDataFormat::Encode(d, bytes, error));
}
BENCHMARK(BM_MainDataEncode)->Unit(benchmark::kMicrosecond);

static void BM_MainDataDecode(benchmark::State& state) {
    std::vector<uint8_t> bytes;
    std::string error;
    VelmoSaveDataFormat::Encode(MainData(), bytes, error);
    for (auto _ : state) {
        VelmoSaveData out;
        benchmark::DoNotOptimize(VelmoSaveDataFormat::Decode(bytes, out, error));
    }
}
BENCHMARK(BM_MainDataDecode)->Unit(benchmark::kMicrosecond);

static void BM_SlotEncode(benchmark::State& state) {
    MirelSaveData slot = Slot();
    for (auto _ : state)
        benchmark::DoNotOptimize(VelmoSaveManager::SlotJson(slot));
    state.counters["bytes"] = static_cast<double>(VelmoSaveManager::SlotJson(slot).size());
}
BENCHMARK(BM_SlotEncode)->Unit(benchmark::kMicrosecond);

static void BM_SlotDecodeAllLevels(benchmark::State& state) {
    MirelSaveData slot = Slot();
    std::string text = VelmoSaveManager::SlotJson(slot), error;
    for (auto _ : state) {
        MirelSaveData out;
        benchmark::DoNotOptimize(VelmoSaveManager::ParseSlot(text, out, error));
    }
}
BENCHMARK(BM_SlotDecodeAllLevels)->Unit(benchmark::kMicrosecond);

// The autosave's writes: SaveSlot (the runtime's history copied into slot 0 and written) and SaveMainData,
// each an atomic, fsync'd file replacing the last. The data folder is beside the working directory, not in a
// memory file system, so the fsyncs reach a disk.
static void BM_SaveSlotAndMainDataToDisk(benchmark::State& state) {
    namespace fs = std::filesystem;
    Log::SetConsoleEnabled(false);
    EngineConfig config;
    config.contentDir = VELMO_CONTENT_DIR;
    config.dataDir = fs::current_path() / "velmo-bench-saves";
    std::error_code ec;
    fs::remove_all(config.dataDir, ec);
    fs::create_directories(config.dataDir);
    config.headless = true;
    {
        Engine engine(config);
        RegisterEngineTypes(engine.Types());
        RegisterGameTypes(engine.Types());
        AddEngineModules(engine, {});
        SetUpGame(engine);
        SaveHistory* history = RuntimeSaves::History();
        if (!history) {
            state.SkipWithError("no flowchart runtime to hold a save history");
            return;
        }
        history->savePoint = Slot().saveHistory.savePoint;
        VelmoSaveManager& saves = VelmoSaveManager::Instance();
        saves.mainData = MainData();
        for (auto _ : state)
            if (!saves.SaveSlot(VelmoSaveManager::AUTO_SAVE_SLOT_INDEX) || !saves.SaveMainData()) {
                state.SkipWithError("a save did not reach the disk");
                break;
            }
        state.counters["bytes"] =
            static_cast<double>(fs::file_size(saves.SlotPath(0), ec) + fs::file_size(saves.mainFilePath, ec));
    }
    fs::remove_all(config.dataDir, ec);
}
BENCHMARK(BM_SaveSlotAndMainDataToDisk)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
