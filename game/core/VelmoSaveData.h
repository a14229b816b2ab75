#pragma once
#include "game/core/StringVar.h"

#include <optional>
#include <string>
#include <vector>

namespace velmo {

// Settings and lasting progress: the main save file.
class VelmoSaveData {
public:
    static constexpr int32_t SAVE_DATA_VERSION = 2;

    std::optional<std::string> version;
    int32_t saveDataVersion = SAVE_DATA_VERSION;
    std::optional<std::string> activeLanguage; // none: no language ever chosen
    int32_t resolutionIndex = -1;
    float masterSoundVolume = 1;
    float masterMusicVolume = 1;
    int32_t buttonOpacity = 10;
    int32_t lastSaveSlotIndex = 0;
    std::string keyBindingData;
    bool rumble = true;

    std::vector<StringVar>& UniversalVariables() { return universalVariables_; }
    std::vector<std::string>& UnlockedAchievements() { return unlockedAchievements_; }
    const std::vector<StringVar>& UniversalVariables() const { return universalVariables_; }
    const std::vector<std::string>& UnlockedAchievements() const { return unlockedAchievements_; }

private:
    std::vector<StringVar> universalVariables_;
    std::vector<std::string> unlockedAchievements_;
};

} // namespace velmo
