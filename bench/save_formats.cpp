// Encoding and decoding the main save file and a slot holding a save point with 500 variables and 50 log lines.
#include "engine/flow/FlowchartData.h"
#include "game/core/MirelSaveData.h"
#include "game/core/RecordJson.h"
#include "game/core/SavePointData.h"
#include "game/core/VelmoSaveDataFormat.h"
#include "game/core/VelmoSaveManager.h"

#include <benchmark/benchmark.h>

using namespace velmo;

namespace {
VelmoSaveData MainData() {
    VelmoSaveData d;
    d.version = "1.0.0";
    d.activeLanguage = "en";
    d.keyBindingData = std::string(2000, 'k');
    for (int i = 0; i < 50; ++i) d.UnlockedAchievements().push_back("Achievement" + std::to_string(i));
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
    for (int i = 0; i < 50; ++i) sp.logDialogList.push_back({"", "SAY.Town." + std::to_string(i) + ".", "Zizo"});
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
    for (auto _ : state) benchmark::DoNotOptimize(VelmoSaveDataFormat::Encode(d, bytes, error));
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
    for (auto _ : state) benchmark::DoNotOptimize(VelmoSaveManager::SlotJson(slot));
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

BENCHMARK_MAIN();
