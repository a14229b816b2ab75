#pragma once
#include "game/core/MirelSaveData.h"
#include "game/core/VelmoSaveData.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace velmo {

// Owns the main file ("MainData.sav") and the ten slot files ("Slot0.sav" ... "Slot9.sav", slot 0 the
// autosave) in the persistent-data folder. Everything is read once at creation; later reads come from memory
// and every write goes to disk atomically. Memory changes only when the disk write or delete succeeded.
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

private:
    static bool ValidIndex(int index) { return index >= 0 && index < MAX_SAVE_SLOT; }
    bool ReadMainFile(const std::filesystem::path& file, VelmoSaveData& out, std::string& error);
};

} // namespace velmo
