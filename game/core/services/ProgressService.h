#pragma once
#include <memory>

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
    virtual void ReportStoredAchievements() = 0;
    // How many pages the fairy-tale page library holds.
    virtual int PageLibraryLength() const = 0;
    // A new play-through's starting inventory.
    virtual void InitStartingItems(SessionData& session) = 0;
};

} // namespace velmo
