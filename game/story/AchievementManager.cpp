/*
 * Keeps earned achievements as a list of asset names in the main save data and passes their mobile
 * ids to the reporter when there is one. Unlocking by key loads the asset and then follows the
 * same path as unlocking by asset: record if new, save, report. Stored keys can be reported again
 * later, which covers unlocks made while no reporter existed.
 */
#include "game/story/AchievementManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/core/VelmoSaveManager.h"
#include "game/story/VELMOMobileAchievementManager.h"

#include <algorithm>

namespace velmo {

std::shared_ptr<AchievementData> AchievementManager::GetAchievementData(const std::string& achievementName) {
    // An empty key would otherwise ask for the bare path "Achievement/".
    if (achievementName.empty()) return nullptr;
    return Engine::Get().GetResources().Load<AchievementData>(std::string(RESOURCE_PATH) + "/" +
                                                              achievementName);
}

void AchievementManager::UnlockAchievement(const AchievementData& achievement) {
    auto& saves = VelmoSaveManager::Instance();
    auto& list = saves.mainData.UnlockedAchievements();
    // The search keeps a key from being stored twice. If the save fails, the key stays in memory,
    // so a later successful save can still write it.
    if (std::find(list.begin(), list.end(), achievement.Name()) == list.end()) {
        list.push_back(achievement.Name());
        // Lasting progress: an unlock must not wait for the next autosave to reach the disk.
        if (!saves.SaveMainData())
            Log::Warning("Achievement '{}' is earned but the main file could not be written",
                         achievement.Name());
    }
    UnlockAchievementInternal(achievement);
}

void AchievementManager::UnlockAchievement(const std::string& achievementName) {
    if (auto a = GetAchievementData(achievementName))
        UnlockAchievement(*a);
    else
        Log::Error("There is no achievement '{}' (resource '{}/{}'); nothing unlocked", achievementName,
                   RESOURCE_PATH, achievementName);
}

void AchievementManager::UnlockAchievementInternal(const AchievementData& achievement) {
    if (VELMOMobileAchievementManager* reporter = VELMOMobileAchievementManager::Instance())
        reporter->ReportAchievement(achievement.mobileId);
}

void AchievementManager::TryToUnlockAllAchievedAchievement() {
    // A copy: reporting never changes the list, but a listener might.
    const std::vector<std::string> stored = VelmoSaveManager::Instance().mainData.UnlockedAchievements();
    // A key whose asset does not load is skipped here but stays stored.
    for (const std::string& key : stored)
        if (auto a = GetAchievementData(key)) UnlockAchievementInternal(*a);
}

void AchievementManager::ResetAllAchievements() {
    auto& saves = VelmoSaveManager::Instance();
    saves.mainData.UnlockedAchievements() = {};
    if (!saves.SaveMainData()) Log::Warning("Achievements reset, but the main file could not be written");
    if (VELMOMobileAchievementManager* reporter = VELMOMobileAchievementManager::Instance())
        for (size_t i = 0, n = Engine::Get().GetResources().List(RESOURCE_PATH).size(); i < n; ++i)
            reporter->ResetAchievement();
}

// Each newly recorded key saves the main file separately: with 20 assets of which 5 are already
// stored, this makes 15 saves and goes through the reporting step 20 times.
void AchievementManager::UnlockAllAchievements() {
    for (const auto& a : Engine::Get().GetResources().LoadAll<AchievementData>(RESOURCE_PATH))
        UnlockAchievement(*a);
}

} // namespace velmo
