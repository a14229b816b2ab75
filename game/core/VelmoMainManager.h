#pragma once
#include "engine/core/Component.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "game/core/SessionData.h"

#include <functional>
#include <memory>
#include <optional>

namespace velmo {

// The game-wide state: start-up done, a game running, the play-through record, the pause rule, play time and
// the one reset of the whole game. All state is static; the component only counts play time each frame.
class VelmoMainManager : public Component {
public:
    enum class Platform { Pc = 0, Playstation = 1, Xbox = 2, NintendoSwitch = 3, Mobile = 4 };
    static constexpr int LOG_DIALOG_LIMIT = 50;
    static constexpr int PLATFORM_COUNT = 5;

    // What the pause rule and the reset reach in subsystems that register themselves when they exist.
    // Each is optional: a missing one counts as "not open" or "nothing to reset".
    struct Hooks {
        std::function<bool()> pauseMenuOpen;
        std::function<bool()> interactionMenuOpen;
        std::function<bool()> bookMenuOpen;
        std::function<bool()> sceneLoading;
        std::function<void(bool enable)> setPlayerControl;
        std::function<void(SessionData&)> initStartingItems;
        std::function<void()> resetUniversalVariables;
        std::function<void()> stopAllFlowcharts; // except the debug panel's
        std::function<void()> resetGlobalFlowchart;
        std::function<void()> resetCamera;
        std::function<void()> resetBlockedGates;
        std::function<void()> resetFollower;
        std::function<void()> resetNavigator;
        std::function<void()> hideCodeLock;
        std::function<void()> hideChoiceBox;
        std::function<void()> closeInteractionMenu;
        std::function<bool(const std::string&)> globalBool;
        std::function<void(const std::string&, bool)> setGlobalBool;
        std::function<int()> pageLibraryLength;
    };
    static Hooks& GetHooks();

    static bool IsPrologue();
    static bool HasInitialized() { return hasInitialized; }
    static bool IsIngame() { return isIngame; }
    static void SetIsIngame(bool v) { isIngame = v; }
    static SessionData* CurrentSessionData() { return currentSessionData.get(); }
    static void SetCurrentSessionData(SessionData data) {
        currentSessionData = std::make_unique<SessionData>(std::move(data));
    }
    static bool NeedToPauseGame();
    static void SetInitialized();
    static void SetPlayerControl(bool enable);
    static void ResetGame(bool resetSessionData, bool resetUniversalVariable);
    static Platform GetCurrentPlatform() { return Platform::Mobile; }
    static void SwitchPlatformType();
    static std::optional<Platform> OverridePlatform() { return overridePlatform; }
    static VelmoMainManager* Instance() { return instance.Get(); }
    // Back to the state of a fresh process (tests).
    static void ResetStatics();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static inline Ref<VelmoMainManager> instance;
    static inline bool hasInitialized = false;
    static inline bool isIngame = true;
    static inline std::unique_ptr<SessionData> currentSessionData;
    static inline std::optional<Platform> overridePlatform;
};

template <> struct EnumInfo<VelmoMainManager::Platform> {
    static constexpr std::pair<VelmoMainManager::Platform, const char*> values[] = {
        {VelmoMainManager::Platform::Pc, "Pc"},
        {VelmoMainManager::Platform::Playstation, "Playstation"},
        {VelmoMainManager::Platform::Xbox, "Xbox"},
        {VelmoMainManager::Platform::NintendoSwitch, "NintendoSwitch"},
        {VelmoMainManager::Platform::Mobile, "Mobile"},
    };
};

} // namespace velmo
