#pragma once
#include "game/core/services/StartupScreenService.h"

namespace velmo {

// Start-up without splash or language chooser: each step is over at once and the chooser's object is
// switched off, so the boot goes on to the title.
class ImmediateStartupScreens : public StartupScreenService {
public:
    void ShowLanguageChooser(GameObject*, std::function<void()> done) override;
    void HideLanguageChooser(GameObject* chooser) override;
    void StartSplash(GameObject*, std::function<void()> done) override;
};

} // namespace velmo
