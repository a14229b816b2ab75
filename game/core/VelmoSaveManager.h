#pragma once
#include "game/core/MirelSaveData.h"
#include "game/core/VelmoSaveData.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// Owns the main file ("MainData.sav") and the ten slot files ("Slot0.sav" ... "Slot9.sav", slot 0 the
// autosave) in the persistent-data folder. Everything is read once at creation; later reads come from memory
// and every write goes to disk atomically, keeping the last good copy as "<name>.bak". A damaged file is
// kept aside as "<name>.damaged" and a damaged or missing one comes back from its backup. A file that may
// not be read is left as it is and never overwritten. Memory changes only when the disk write or delete
// succeeded.
class VelmoSaveManager {
public:
    static constexpr int MAX_SAVE_SLOT = 10;
    static constexpr int AUTO_SAVE_SLOT_INDEX = 0;

    static VelmoSaveManager& Instance();
    // A new manager that reloads every file (start-up calls it once more).
    static VelmoSaveManager& InitNewInstance();
    static void DestroyInstance(); // tests and shutdown

    // The autosave slot, then the main file: what every room change and save point writes. False when
    // either did not reach the disk (both are tried).
    static bool AutoSave();
    // The runtime's save history replaced by the stored one with this key; false when no slot holds it.
    static bool ReadSaveHistory(const std::string& key);

    bool hasInitialized = false;
    VelmoSaveData mainData;
    std::array<std::optional<MirelSaveData>, MAX_SAVE_SLOT> mirelSaveDataList;
    std::string mainDataName = "MainData";
    std::string slotDataName = "Slot";
    std::string fileExtension = ".sav";
    std::filesystem::path mainFilePath;
    std::filesystem::path prefixSlotPath;

    void Init();
    void LoadMainData();
    void LoadInternalSlots();
    void LoadInternalSlot(int index);

    bool SaveMainData();
    // Copies the runtime's history into slot `index` and writes it; false (nothing changed) when there is
    // no save point, the index is out of range, or the write failed.
    bool SaveSlot(int index);
    bool SaveSlotToDisk(int index);
    bool DeleteSlot(int index);
    void LoadSlot(int index);

    bool CheckIfAnySaveDataExist() const;
    bool SaveDataExist(int slot) const;
    const MirelSaveData* GetMirelSaveDataFromSlot(int index) const;
    // Searches from slot 9 down, so of two records with one key the higher slot wins.
    const MirelSaveData* GetMirelSaveDataWithKey(const std::string& key) const;

    std::filesystem::path SlotPath(int index) const;
    static std::string SlotKey(int index) { return "save_data" + std::to_string(index); }
    // Parses slot JSON and checks all three text levels and that the saved scene is in the content (when an
    // engine runs); false with `error` when any does not hold.
    static bool ParseSlot(const std::string& text, MirelSaveData& out, std::string& error);
    static std::string SlotJson(MirelSaveData& record);
    // The main file's bytes as main data; false with `error` when they are not a whole main file.
    static bool ParseMain(const std::string& bytes, VelmoSaveData& out, std::string& error,
                          std::vector<std::string>* warnings = nullptr);
    // Reads every save file in `folder` (the main file, the slots and their backups) and changes none;
    // one line per file present. False when any of them does not read.
    static bool CheckSaveFiles(const std::filesystem::path& folder, std::vector<std::string>& report);

private:
    static bool ValidIndex(int index) { return index >= 0 && index < MAX_SAVE_SLOT; }
    static bool ParseSlotFile(const std::string& text, int index, MirelSaveData& out, std::string& error);
    bool WriteSaveFile(const std::filesystem::path& file, std::string_view bytes, bool leftAlone,
                       std::string& error);
    // Files that could not be read at creation: kept as they are for the whole run.
    bool mainFileLeftAlone_ = false;
    std::array<bool, MAX_SAVE_SLOT> slotFileLeftAlone_{};
};

} // namespace velmo
