#include "game/core/SaveHistory.h"

#include <chrono>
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

int64_t SaveHistory::NowTicks() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const int64_t offset = local.tm_gmtoff;
    auto sinceEpoch = duration_cast<microseconds>(now.time_since_epoch()).count();
    return (EPOCH_DAYS * 86400 + offset) * TICKS_PER_SECOND + sinceEpoch * 10;
}

void SaveHistory::UpdateModifiedDate() {
    modified = NowTicks();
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

} // namespace velmo
