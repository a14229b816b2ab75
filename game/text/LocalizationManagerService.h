#pragma once
#include "game/core/services/LocalizationService.h"

namespace velmo {

// The localisation manager (all static) as the start-up reaches it.
class LocalizationManagerService : public LocalizationService {
public:
    void Init() override;
    void StartOnlineUpdate() override;
    bool OnlineUpdateRunning() const override;
    void SetActiveLanguage(const std::string& language) override;
};

} // namespace velmo
