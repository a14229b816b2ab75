#pragma once
#include <cstdint>
#include <string>

namespace velmo {

// The saved history of one play-through: exactly one save point, as JSON text.
class SaveHistory {
public:
    static constexpr int32_t SaveDataVersion = 1;

    int32_t version = SaveDataVersion;
    std::string savePoint;
    int64_t modified = 0; // local time in 100 ns ticks since 1 January of year 1
    std::string chapter;
    std::string mapName;
    double playTime = 0;

    static SaveHistory Duplicate(const SaveHistory& target);
    void UpdateModifiedDate();
    std::string ModifiedDate() const;
    bool CheckIfThereIsSavePoint() const { return !savePoint.empty(); }
    // Ticks of the current local date and time.
    static int64_t NowTicks();

    template <class V> void Fields(V& v) {
        v("version", version);
        v("savePoint", savePoint);
        v("modified", modified);
        v("chapter", chapter);
        v("mapName", mapName);
        v("playTime", playTime);
    }
};

} // namespace velmo
