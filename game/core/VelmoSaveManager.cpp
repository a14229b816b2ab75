#include "game/core/VelmoSaveManager.h"

#include "engine/core/Engine.h"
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
struct SaveManagerHolder {
    std::unique_ptr<VelmoSaveManager> instance;
};
std::unique_ptr<VelmoSaveManager>& Current() {
    return GameState<SaveManagerHolder>().instance;
}
constexpr uintmax_t MAX_FILE_SIZE = 64u << 20;

// Where the data of one save file came from when the manager was made.
enum class Source { File, Backup, None };
struct LoadResult {
    Source source = Source::None;
    bool damaged = false;   // the file or its backup was damaged and is kept aside
    bool leftAlone = false; // the file is to stay as it is for the whole run
};

std::string Name(const fs::path& p) {
    return p.filename().string();
}

// Moves a damaged file aside; false (the file left where it is) when it cannot be moved.
bool KeepAside(const fs::path& file, const std::string& label, const std::string& why) {
    fs::path moved;
    std::string error;
    if (AtomicFile::SetAside(file, &moved, error)) {
        Log::Error("{} is damaged ({}); kept as '{}'", label, why, Name(moved));
        return true;
    }
    Log::Error("{} is damaged ({}) and stays as it is: {}", label, why, error);
    return false;
}

// Reads one save file through `parse` (bytes, error -> bool). A damaged file is kept aside; a damaged or
// missing one comes back from its backup when that reads, and is written back in place, so a later start
// (or the next write's backup) finds the good copy. A file that may not be read is only reported.
template <class Parse>
LoadResult LoadSaveFile(const fs::path& file, const std::string& label, Parse&& parse) {
    LoadResult r;
    std::string bytes, why;
    AtomicFile::ReadStatus status = AtomicFile::Read(file, bytes, MAX_FILE_SIZE, why);
    if (status == AtomicFile::ReadStatus::Ok) {
        if (parse(bytes, why)) {
            r.source = Source::File;
            return r;
        }
        status = AtomicFile::ReadStatus::Damaged;
    }
    if (status == AtomicFile::ReadStatus::Unreadable) {
        Log::Error("{} cannot be read ('{}': {}); it stays as it is and is not overwritten in this run",
                   label, Name(file), why);
        r.leftAlone = true;
    } else if (status == AtomicFile::ReadStatus::Damaged) {
        r.damaged = true;
        r.leftAlone = !KeepAside(file, label, why);
    }

    const fs::path backup = AtomicFile::BackupPath(file);
    std::string backupBytes, backupWhy;
    AtomicFile::ReadStatus backupStatus = AtomicFile::Read(backup, backupBytes, MAX_FILE_SIZE, backupWhy);
    if (backupStatus == AtomicFile::ReadStatus::Ok) {
        if (parse(backupBytes, backupWhy)) {
            r.source = Source::Backup;
            std::string error;
            if (r.leftAlone)
                Log::Warning("{} is read from its backup '{}'", label, Name(backup));
            else if (!AtomicFile::Write(file, backupBytes, error))
                Log::Error("{} is read from its backup '{}', which cannot be put back: {}", label,
                           Name(backup), error);
            else if (status == AtomicFile::ReadStatus::Missing)
                Log::Warning("{} is missing; restored from its backup '{}'", label, Name(backup));
            else
                Log::Warning("{} is restored from its backup '{}'", label, Name(backup));
            return r;
        }
        backupStatus = AtomicFile::ReadStatus::Damaged;
    }
    if (backupStatus == AtomicFile::ReadStatus::Unreadable) {
        Log::Error("{}'s backup cannot be read ('{}': {}); it stays as it is", label, Name(backup),
                   backupWhy);
    } else if (backupStatus == AtomicFile::ReadStatus::Damaged) {
        r.damaged = true;
        KeepAside(backup, label + "'s backup", backupWhy);
    }
    return r;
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

bool VelmoSaveManager::ParseMain(const std::string& bytes, VelmoSaveData& out, std::string& error,
                                 std::vector<std::string>* warnings) {
    auto span = std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    VelmoSaveData data;
    if (!VelmoSaveDataFormat::Decode(span, data, error, warnings)) return false;
    out = std::move(data);
    return true;
}

void VelmoSaveManager::LoadMainData() {
    std::vector<std::string> warnings;
    VelmoSaveData read;
    LoadResult r =
        LoadSaveFile(mainFilePath, "The main save file", [&](const std::string& bytes, std::string& e) {
            warnings.clear();
            return ParseMain(bytes, read, e, &warnings);
        });
    mainFileLeftAlone_ = r.leftAlone;
    if (r.source != Source::None) {
        for (auto& w : warnings)
            Log::Warning("MainData: {}", w);
        mainData = std::move(read);
    } else {
        mainData = VelmoSaveData{};
        const std::string names =
            "'" + Name(mainFilePath) + "' or '" + Name(AtomicFile::BackupPath(mainFilePath)) + "'";
        if (r.damaged || r.leftAlone)
            Log::Warning("No good main save file ({}): starting with default settings", names);
        else
            Log::Info("No good main save file ({}): starting with default settings", names);
    }
    LoadInternalSlots();
}

void VelmoSaveManager::LoadInternalSlots() {
    for (int i = 0; i < MAX_SAVE_SLOT; ++i)
        LoadInternalSlot(i);
}

bool VelmoSaveManager::ParseSlot(const std::string& text, MirelSaveData& out, std::string& error) {
    // The JSON reader stops at a NUL as at the end, so a file padded with zeros would pass as whole.
    if (const size_t nul = text.find('\0'); nul != std::string::npos) {
        error = "a NUL byte at offset " + std::to_string(nul);
        return false;
    }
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

bool VelmoSaveManager::ParseSlotFile(const std::string& text, int index, MirelSaveData& out,
                                     std::string& error) {
    MirelSaveData record;
    if (!ParseSlot(text, record, error)) return false;
    if (record.key != SlotKey(index)) {
        // A record copied into the wrong file would load another slot's game.
        error = "it holds the record '" + record.key + "'";
        return false;
    }
    out = std::move(record);
    return true;
}

void VelmoSaveManager::LoadInternalSlot(int index) {
    if (!ValidIndex(index)) return;
    mirelSaveDataList[index].reset();
    MirelSaveData record;
    const std::string label = "Slot " + std::to_string(index);
    LoadResult r = LoadSaveFile(SlotPath(index), label, [&](const std::string& text, std::string& e) {
        return ParseSlotFile(text, index, record, e);
    });
    slotFileLeftAlone_[index] = r.leftAlone;
    if (r.source != Source::None)
        mirelSaveDataList[index] = std::move(record);
    else if (r.damaged)
        Log::Warning("{} counts as empty: no good copy is left", label);
}

bool VelmoSaveManager::WriteSaveFile(const fs::path& file, std::string_view bytes, bool leftAlone,
                                     std::string& error) {
    if (leftAlone) {
        error =
            "'" + Name(file) + "' is left as it was found at start-up (it could not be read or moved aside)";
        return false;
    }
    return AtomicFile::Write(file, bytes, error, true);
}

bool VelmoSaveManager::SaveMainData() {
    mainData.version = Engine::Get().Config().appVersion;
    mainData.saveDataVersion = VelmoSaveData::SAVE_DATA_VERSION;
    std::vector<uint8_t> bytes;
    std::string error;
    if (!VelmoSaveDataFormat::Encode(mainData, bytes, error) ||
        !WriteSaveFile(mainFilePath,
                       std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                       mainFileLeftAlone_, error)) {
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
    if (!WriteSaveFile(SlotPath(index), text, slotFileLeftAlone_[index], error)) {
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
    if (!WriteSaveFile(SlotPath(index), text, slotFileLeftAlone_[index], error)) {
        Log::Error("Could not save slot {}: {}", index, error);
        return false;
    }
    return true;
}

bool VelmoSaveManager::DeleteSlot(int index) {
    if (!ValidIndex(index)) return false;
    std::string error;
    if (slotFileLeftAlone_[index]) {
        Log::Error("Could not delete slot {}: '{}' is left as it was found at start-up (it could not be read "
                   "or moved aside)",
                   index, Name(SlotPath(index)));
        return false;
    }
    // The backup goes first: a slot left without its file would come back from it at the next start.
    if (!AtomicFile::Remove(AtomicFile::BackupPath(SlotPath(index)), error) ||
        !AtomicFile::Remove(SlotPath(index), error)) {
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

bool VelmoSaveManager::CheckSaveFiles(const fs::path& folder, std::vector<std::string>& report) {
    bool allGood = true;
    auto check = [&](const fs::path& file, auto&& parse) {
        std::string bytes, why;
        AtomicFile::ReadStatus status = AtomicFile::Read(file, bytes, MAX_FILE_SIZE, why);
        if (status == AtomicFile::ReadStatus::Missing) return;
        const bool good = status == AtomicFile::ReadStatus::Ok && parse(bytes, why);
        report.push_back(Name(file) + (good ? ": good" : ": does not read (" + why + ")"));
        allGood = allGood && good;
    };
    const VelmoSaveManager names; // the file names a running game uses
    const fs::path main = folder / (names.mainDataName + names.fileExtension);
    auto parseMain = [](const std::string& bytes, std::string& e) {
        VelmoSaveData d;
        return ParseMain(bytes, d, e);
    };
    check(main, parseMain);
    check(AtomicFile::BackupPath(main), parseMain);
    for (int i = 0; i < MAX_SAVE_SLOT; ++i) {
        auto parseSlot = [i](const std::string& text, std::string& e) {
            MirelSaveData record;
            return ParseSlotFile(text, i, record, e);
        };
        const fs::path slot = folder / (names.slotDataName + std::to_string(i) + names.fileExtension);
        check(slot, parseSlot);
        check(AtomicFile::BackupPath(slot), parseSlot);
    }
    return allGood;
}

} // namespace velmo
