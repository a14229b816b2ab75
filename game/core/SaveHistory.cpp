#include "game/core/SaveHistory.h"

#include "game/core/SavePointData.h"
#include "game/core/VelmoMainManager.h"

#include <ctime>

namespace velmo {

namespace {
// Days from 1 January of year 1 to 1 January 1970 in the proleptic Gregorian calendar.
constexpr int64_t EPOCH_DAYS = 719162;
constexpr int64_t TICKS_PER_SECOND = 10'000'000;
} // namespace

SaveHistory SaveHistory::Duplicate(const SaveHistory& t) {
    SaveHistory h;
    h.version = t.version;
    h.savePoint = t.savePoint;
    h.modified = t.modified;
    h.chapter = t.chapter;
    h.playTime = t.playTime;
    return h;
}

std::unique_ptr<SaveHistoryBase> SaveHistory::Duplicate() const {
    return std::make_unique<SaveHistory>(Duplicate(*this));
}

std::string SaveHistory::ModifiedDate() const {
    int64_t seconds = modified / TICKS_PER_SECOND - EPOCH_DAYS * 86400;
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm); // the ticks are local time already
    char buf[32];
    std::strftime(buf, sizeof buf, "%d/%m/%Y %H:%M:%S", &tm);
    return buf;
}

void SaveHistory::AddSavePoint(const std::string& key, const std::string& sceneName,
                               const std::string& description) {
    savePoint = SavePointData::Encode(key, description, sceneName);
    chapter = description;
    SessionData* s = VelmoMainManager::CurrentSessionData();
    playTime = s ? s->playTime : 0.0;
}

void SaveHistory::LoadLatestSavePoint() {
    if (savePoint.empty()) return;
    SavePointData::Decode(savePoint);
}

} // namespace velmo
