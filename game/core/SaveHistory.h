#pragma once
#include "engine/flow/SaveHistoryBase.h"

#include <cstdint>
#include <memory>
#include <string>

namespace velmo {

// The saved history of one play-through as the game keeps it: the runtime's history (one save point as
// JSON text, its time) plus the chapter and play time shown on the save page.
class SaveHistory : public SaveHistoryBase {
public:
    static constexpr int32_t SaveDataVersion = 1;

    std::string chapter;
    std::string mapName; // never filled
    double playTime = 0;

    // Copies everything but mapName.
    static SaveHistory Duplicate(const SaveHistory& target);
    std::unique_ptr<SaveHistoryBase> Duplicate() const override;
    std::string ModifiedDate() const;

    // The snapshot of the moment, captured through SavePointData::Encode.
    void AddSavePoint(const std::string& savePointKey, const std::string& sceneName,
                      const std::string& savePointDescription) override;
    // Decodes the save point held (nothing when empty) and hands it to the restore flow.
    void LoadLatestSavePoint() override;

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
