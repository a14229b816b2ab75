#pragma once
#include "game/core/services/ProgressService.h"

namespace velmo {

// The progress service over the quest, inventory, page and achievement managers.
class StoryProgress : public ProgressService {
public:
    void InitStoryPages(std::shared_ptr<VerevuvStoryLibrary> library) override;
    void ReportStoredAchievements() override;
    int PageLibraryLength() const override;
    void InitStartingItems(SessionData& session) override;
    QuestSaveData NewQuest(const std::string& key) override;
    void UnlockAchievement(const std::string& name) override;
};

} // namespace velmo
