#include "game/text/LocalizationManagerService.h"

#include "game/text/LocalizationManager.h"

namespace velmo {

void LocalizationManagerService::Init() {
    LocalizationManager::Init();
}

void LocalizationManagerService::StartOnlineUpdate() {
    LocalizationManager::StartDownloadingLanguage();
}

bool LocalizationManagerService::OnlineUpdateRunning() const {
    return LocalizationManager::IsDownloadingLanguage();
}

void LocalizationManagerService::SetActiveLanguage(const std::string& language) {
    LocalizationManager::SetActiveLanguage(language);
}

} // namespace velmo
