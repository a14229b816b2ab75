/*
 * Unlocks one page and queues the toast only if that changed something, so repeated or invalid
 * pages pass quietly on.
 */
#include "game/story/commands/AddFairyTale.h"

#include "game/story/NotificationManager.h"
#include "game/story/VerevuvStoryManager.h"

namespace velmo {

std::string AddFairyTale::GetSummary() const {
    return std::to_string(storyIndex);
}

void AddFairyTale::OnEnter() {
    if (VerevuvStoryManager::UnlockPage(storyIndex)) NotificationManager::AddNotificationFairyTale();
    Continue();
}

} // namespace velmo
