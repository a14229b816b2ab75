#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace velmo {

// The saved history of one play-through: one save point at a time, as text, with the time it was made.
// The base records the key, description and scene of the save point and restores by loading that scene;
// the game derives its own history that captures and restores its whole snapshot.
class SaveHistoryBase {
public:
    static constexpr int SAVE_DATA_VERSION = 1;

    virtual ~SaveHistoryBase() = default;

    int version = SAVE_DATA_VERSION;
    std::string savePoint;
    // Local date and time of the last save, in ticks of 100 ns since 1 January of year 1.
    int64_t modified = 0;

    bool CheckIfThereIsSavePoint() const { return !savePoint.empty(); }
    void UpdateModifiedDate() { modified = NowTicks(); }

    // Replaces the save point held.
    virtual void AddSavePoint(const std::string& savePointKey, const std::string& sceneName,
                              const std::string& savePointDescription);
    // Restores the save point held (nothing when there is none): the base loads its scene whole and then
    // tells the save manager that the save point was loaded.
    virtual void LoadLatestSavePoint();
    virtual std::unique_ptr<SaveHistoryBase> Duplicate() const;

    // The key and scene the base recorded; false when the save point is not in the base's form.
    static bool ReadBaseSavePoint(const std::string& text, std::string& key, std::string& sceneName,
                                  std::string& description);
    static int64_t NowTicks();
};

} // namespace velmo
