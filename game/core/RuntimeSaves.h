#pragma once
#include "game/core/MirelSaveData.h"
#include "game/core/SaveHistory.h"

#include <string>

namespace velmo {

class SaveManager;

// The game's side of the flowchart runtime's save manager: its history is the game's SaveHistory. Reading a
// stored slot by key is the save manager's (VelmoSaveManager::ReadSaveHistory), which calls in here.
class RuntimeSaves {
public:
    // The runtime's save manager (null without a flowchart runtime).
    static SaveManager* Manager();
    // The current history (created as the game's kind on first use).
    static SaveHistory* History();
    // Stamps the modified time, then returns it.
    static SaveHistory* GetSaveHistory();
    // AddSavePoint(key, active scene, description).
    static void AddSavePoint(const std::string& key, const std::string& description);
    static void AddSavePoint(const std::string& key, const std::string& sceneName,
                             const std::string& description);
    // False when there is no record or history; otherwise the runtime's history := a copy of the record's.
    static bool ReadSaveHistory(const MirelSaveData* record);
    // Pending (next frame): when the record reads, its latest save point loads.
    static void Load(const MirelSaveData& record);
    static void Load(const std::string& key);
    // The chapter as decimal text, the description of every room save point.
    static std::string ChapterText();
};

} // namespace velmo
