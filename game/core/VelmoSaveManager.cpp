#include "game/core/VelmoSaveManager.h"

#include "engine/core/Engine.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/formats/AtomicFile.h"
#include "game/core/GameContext.h"
#include "game/core/GlobalFlowchart.h"
#include "game/core/RecordJson.h"
#include "game/core/RuntimeSaves.h"
#include "game/core/SavePointData.h"
#include "game/core/VelmoSaveDataFormat.h"

#include <memory>
#include <system_error>

namespace velmo {

namespace fs = std::filesystem;

namespace {
// The manager of the running game.
struct Holder {
    std::unique_ptr<VelmoSaveManager> instance;
};
std::unique_ptr<VelmoSaveManager>& Current() {
    return GameState<Holder>().instance;
}
constexpr uintmax_t MAX_FILE_SIZE = 64u << 20;

bool ReadBytes(const fs::path& file, std::string& out, std::string& error) {
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    if (size > MAX_FILE_SIZE) {
        error = "file too large";
        return false;
    }
    return ReadTextFile(file, out, error);
}
} // namespace

VelmoSaveManager& VelmoSaveManager::Instance() {
    if (!Current()) InitNewInstance();
    return *Current();
}

VelmoSaveManager& VelmoSaveManager::InitNewInstance() {
    auto& instance = Current();
    instance = std::make_unique<VelmoSaveManager>();
    instance->Init();
    instance->LoadMainData();
    return *instance;
}

void VelmoSaveManager::DestroyInstance() {
    Current().reset();
}

bool VelmoSaveManager::AutoSave() {
    VelmoSaveManager& saves = Instance();
    const bool slot = saves.SaveSlot(AUTO_SAVE_SLOT_INDEX);
    const bool main = saves.SaveMainData();
    return slot && main;
}

bool VelmoSaveManager::ReadSaveHistory(const std::string& key) {
    return RuntimeSaves::ReadSaveHistory(Instance().GetMirelSaveDataWithKey(key));
}

void VelmoSaveManager::Init() {
    if (hasInitialized) return;
    hasInitialized = true;
    fs::path folder = Engine::Get().Config().dataDir;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Log::Error("Cannot create the data folder '{}': {}", folder.string(), ec.message());
    mainFilePath = folder / (mainDataName + fileExtension);
    prefixSlotPath = folder / slotDataName;
}

fs::path VelmoSaveManager::SlotPath(int index) const {
    return fs::path(prefixSlotPath.string() + std::to_string(index) + fileExtension);
}

bool VelmoSaveManager::ReadMainFile(const fs::path& file, VelmoSaveData& out, std::string& error) {
    std::string bytes;
    if (!ReadBytes(file, bytes, error)) return false;
    std::vector<std::string> warnings;
    auto span = std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (!VelmoSaveDataFormat::Decode(span, out, error, &warnings)) return false;
    for (auto& w : warnings)
        Log::Warning("MainData: {}", w);
    return true;
}

void VelmoSaveManager::LoadMainData() {
    std::error_code ec;
    bool loaded = false;
    if (fs::exists(mainFilePath, ec)) {
        std::string error;
        if (ReadMainFile(mainFilePath, mainData, error)) {
            loaded = true;
        } else {
            // Kept aside so the defaults written later never replace what may still be recovered.
            fs::path moved;
            std::string moveError;
            if (AtomicFile::SetAside(mainFilePath, &moved, moveError))
                Log::Error("Main save file unreadable ({}); kept as '{}'", error, moved.filename().string());
            else
                Log::Error("Main save file unreadable ({}); {}", error, moveError);
            fs::path backup = AtomicFile::BackupPath(mainFilePath);
            if (fs::exists(backup, ec) && ReadMainFile(backup, mainData, error)) {
                Log::Warning("Main save data restored from its backup");
                loaded = true;
            }
        }
    }
    if (!loaded) mainData = VelmoSaveData{};
    LoadInternalSlots();
}

void VelmoSaveManager::LoadInternalSlots() {
    for (int i = 0; i < MAX_SAVE_SLOT; ++i)
        LoadInternalSlot(i);
}

bool VelmoSaveManager::ParseSlot(const std::string& text, MirelSaveData& out, std::string& error) {
    MirelSaveData record;
    if (!RecordJson::Parse(text, record, error)) return false;
    if (!record.saveHistory.savePoint.empty()) {
        SavePointData sp;
        if (!SavePointData::FromJsonText(record.saveHistory.savePoint, sp, error)) return false;
        // Continuing would send the game to a scene that is not there.
        if (Engine* engine = Engine::TryGet(); engine && !engine->Scenes().SceneExists(sp.sceneName)) {
            error = "the save point names the scene '" + sp.sceneName + "', which the content does not have";
            return false;
        }
    }
    out = std::move(record);
    return true;
}

std::string VelmoSaveManager::SlotJson(MirelSaveData& record) {
    return RecordJson::Dump(record);
}

void VelmoSaveManager::LoadInternalSlot(int index) {
    if (!ValidIndex(index)) return;
    mirelSaveDataList[index].reset();
    fs::path file = SlotPath(index);
    std::error_code ec;
    if (!fs::exists(file, ec)) return;
    std::string text, error;
    MirelSaveData record;
    if (!ReadBytes(file, text, error) || !ParseSlot(text, record, error)) {
        Log::Warning("Slot {} is unreadable and counts as empty: {}", index, error);
        return;
    }
    if (record.key != SlotKey(index)) {
        // A record copied into the wrong file would load another slot's game.
        Log::Warning("Slot {} holds the record '{}' and counts as empty", index, record.key);
        return;
    }
    mirelSaveDataList[index] = std::move(record);
}

bool VelmoSaveManager::SaveMainData() {
    mainData.version = Engine::Get().Config().appVersion;
    mainData.saveDataVersion = VelmoSaveData::SAVE_DATA_VERSION;
    std::vector<uint8_t> bytes;
    std::string error;
    if (!VelmoSaveDataFormat::Encode(mainData, bytes, error) ||
        !AtomicFile::Write(mainFilePath,
                           std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error,
                           true)) {
        Log::Error("Could not write the main save file: {}", error);
        return false;
    }
    return true;
}

bool VelmoSaveManager::SaveSlot(int index) {
    if (!ValidIndex(index)) {
        Log::Error("SaveSlot: no slot {}", index);
        return false;
    }
    const SaveHistory* history = RuntimeSaves::GetSaveHistory();
    if (!history || !history->CheckIfThereIsSavePoint()) return false;
    MirelSaveData record(SlotKey(index), Engine::Get().Config().appVersion);
    record.saveHistory = SaveHistory::Duplicate(*history);
    std::string text = SlotJson(record), error;
    if (!AtomicFile::Write(SlotPath(index), text, error)) {
        Log::Error("Could not save slot {}: {}", index, error);
        return false;
    }
    mirelSaveDataList[index] = std::move(record);
    // Universal variables carry over between play-throughs: the main file takes their current values.
    if (GlobalFlowchart* g = GlobalFlowchart::Existing())
        for (StringVar& v : mainData.UniversalVariables())
            if (Variable* var = g->GetVariable(v.key)) v.value = var->ToText();
    return true;
}

bool VelmoSaveManager::SaveSlotToDisk(int index) {
    if (!ValidIndex(index) || !mirelSaveDataList[index]) return false;
    std::string text = SlotJson(*mirelSaveDataList[index]), error;
    if (!AtomicFile::Write(SlotPath(index), text, error)) {
        Log::Error("Could not save slot {}: {}", index, error);
        return false;
    }
    return true;
}

bool VelmoSaveManager::DeleteSlot(int index) {
    if (!ValidIndex(index)) return false;
    std::string error;
    if (!AtomicFile::Remove(SlotPath(index), error)) {
        Log::Error("Could not delete slot {}: {}", index, error);
        return false;
    }
    mirelSaveDataList[index].reset();
    return true;
}

void VelmoSaveManager::LoadSlot(int index) {
    if (!ValidIndex(index)) return;
    RuntimeSaves::Load(SlotKey(index));
}

bool VelmoSaveManager::CheckIfAnySaveDataExist() const {
    for (auto& e : mirelSaveDataList)
        if (e) return true;
    return false;
}

bool VelmoSaveManager::SaveDataExist(int slot) const {
    return ValidIndex(slot) && mirelSaveDataList[slot].has_value();
}

const MirelSaveData* VelmoSaveManager::GetMirelSaveDataFromSlot(int index) const {
    return SaveDataExist(index) ? &*mirelSaveDataList[index] : nullptr;
}

const MirelSaveData* VelmoSaveManager::GetMirelSaveDataWithKey(const std::string& key) const {
    for (int i = MAX_SAVE_SLOT - 1; i >= 0; --i)
        if (mirelSaveDataList[i] && mirelSaveDataList[i]->key == key) return &*mirelSaveDataList[i];
    return nullptr;
}

} // namespace velmo
