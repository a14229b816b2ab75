#pragma once
#include "game/story/AchievementData.h"

#include <memory>
#include <string>

namespace velmo {

// The achievements earned on this installation: their keys in the main data, reported to the platform's
// game services through the reporter.
class AchievementManager {
public:
    static constexpr const char* RESOURCE_PATH = "Achievement";

    // Null when there is no such asset.
    static std::shared_ptr<AchievementData> GetAchievementData(const std::string& achievementName);
    // Records the key (a new one is written to the main file at once) and reports it every time.
    static void UnlockAchievement(const AchievementData& achievement);
    // The same by key; a key without an asset is logged and ignored.
    static void UnlockAchievement(const std::string& achievementName);
    static void UnlockAchievementInternal(const AchievementData& achievement);
    // Reports every stored key whose asset exists, in the stored order (the list stays as it is).
    static void TryToUnlockAllAchievedAchievement();
    // Empties the stored list (and writes the main file); the platform's own record is left alone.
    static void ResetAllAchievements();
    static void UnlockAllAchievements();
};

} // namespace velmo
