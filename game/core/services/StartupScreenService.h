#pragma once
#include <functional>

namespace velmo {

class GameObject;

// The splash sequence and the first-start language chooser.
class StartupScreenService {
public:
    static constexpr const char* SERVICE_NAME = "start-up screens";
    virtual ~StartupScreenService() = default;

    // done runs once, when the player has chosen.
    virtual void ShowLanguageChooser(GameObject* chooser, std::function<void()> done) = 0;
    virtual void HideLanguageChooser(GameObject* chooser) = 0;
    // done runs once, when the splash is over.
    virtual void StartSplash(GameObject* splash, std::function<void()> done) = 0;
};

} // namespace velmo
