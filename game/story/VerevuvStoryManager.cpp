/*
 * Combines a shared page library, held in the game state, with the unlock flags in the
 * play-through record. The flags are indexed by page number from 0, and the record may be shorter
 * or longer than the library. Reading never changes the record; unlocking may lengthen it.
 */
#include "game/story/VerevuvStoryManager.h"

#include "engine/core/Log.h"
#include "game/core/GameContext.h"
#include "game/core/SessionData.h"
#include "game/core/VelmoMainManager.h"
#include "game/text/LocalizationManager.h"

#include <algorithm>

namespace velmo {

namespace {

struct PageLibrary {
    std::shared_ptr<VerevuvStoryLibrary> library;
};

} // namespace

void VerevuvStoryManager::Init(std::shared_ptr<VerevuvStoryLibrary> library) {
    GameState<PageLibrary>().library = std::move(library);
}

VerevuvStoryLibrary* VerevuvStoryManager::Library() {
    return GameState<PageLibrary>().library.get();
}

// Gives 0 until a library is set, so callers need no null test.
int VerevuvStoryManager::PageCount() {
    VerevuvStoryLibrary* l = Library();
    return l ? l->PageCount() : 0;
}

std::string VerevuvStoryManager::GetDesc(int indexStory) {
    return LocalizationManager::GetLocalizedValue(LocalizationCategory::FairyTale,
                                                  std::to_string(indexStory));
}

bool VerevuvStoryManager::CheckIfPageUnlocked(int page) {
    SessionData* s = VelmoMainManager::CurrentSessionData();
    if (!s || page < 0 || page >= static_cast<int>(s->collectedVerevuvStoryList.size())) return false;
    return s->collectedVerevuvStoryList[static_cast<size_t>(page)];
}

// With 12 library pages and 8 flags, page 10 is valid: the flags grow to 12 and page 10 is set.
// Returns true only for the call that changes a flag.
bool VerevuvStoryManager::UnlockPage(int page) {
    SessionData* s = VelmoMainManager::CurrentSessionData();
    if (!s) return false;
    auto& pages = s->collectedVerevuvStoryList;
    // The larger size counts, so flags beyond a smaller or missing library can still be set.
    const int count = std::max(PageCount(), static_cast<int>(pages.size()));
    if (page < 0 || page >= count) {
        Log::Warning("Fairy tale: there is no page {} ({} pages); nothing unlocked", page, count);
        return false;
    }
    // A record made before the library grew gains the missing pages.
    if (page >= static_cast<int>(pages.size())) pages.resize(static_cast<size_t>(count), false);
    // Tested after the resize, when the index is sure to be in range.
    if (pages[static_cast<size_t>(page)]) return false;
    pages[static_cast<size_t>(page)] = true;
    return true;
}

} // namespace velmo
