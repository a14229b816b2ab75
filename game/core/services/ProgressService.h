#pragma once
#include "game/core/QuestSaveData.h"

#include <memory>
#include <string>

namespace velmo {

class SessionData;
class VerevuvStoryLibrary;

// Quests, items, story pages and achievements.
class ProgressService {
public:
    static constexpr const char* SERVICE_NAME = "progress";
    virtual ~ProgressService() = default;

    // Keeps the fairy-tale page library the start-up scene names (null when it names none).
    virtual void InitStoryPages(std::shared_ptr<VerevuvStoryLibrary> library) = 0;
    // Reports every achievement the main data holds again, then loads the item and collectible catalogues.
    virtual void ReportStoredAchievements() = 0;
    // How many pages the fairy-tale page library holds.
    virtual int PageLibraryLength() const = 0;
    // A new play-through's starting inventory.
    virtual void InitStartingItems(SessionData& session) = 0;
    // A new entry (progress 0) for the quest of that key.
    virtual QuestSaveData NewQuest(const std::string& key) = 0;
    // Records the achievement of that key in the main data and reports it.
    virtual void UnlockAchievement(const std::string& name) = 0;
};

} // namespace velmo
