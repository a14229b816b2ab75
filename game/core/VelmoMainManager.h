#pragma once
#include "engine/core/Component.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "game/core/SessionData.h"

#include <memory>
#include <optional>

namespace velmo {

// The game-wide state: start-up done, a game running, the play-through record, the pause rule, play time and
// the one reset of the whole game. The state lives in the game context (one run of the engine); the
// component only counts play time each frame.
class VelmoMainManager : public Component {
public:
    enum class Platform { Pc = 0, Playstation = 1, Xbox = 2, NintendoSwitch = 3, Mobile = 4 };
    static constexpr int LOG_DIALOG_LIMIT = 50;
    static constexpr int PLATFORM_COUNT = 5;

    static bool IsPrologue();
    static bool HasInitialized() { return Run().hasInitialized; }
    static bool IsIngame() { return Run().isIngame; }
    static void SetIsIngame(bool v) { Run().isIngame = v; }
    static SessionData* CurrentSessionData() { return Run().currentSessionData.get(); }
    static void SetCurrentSessionData(SessionData data) {
        Run().currentSessionData = std::make_unique<SessionData>(std::move(data));
    }
    static bool NeedToPauseGame();
    static void SetInitialized();
    static void SetPlayerControl(bool enable);
    static void ResetGame(bool resetSessionData, bool resetUniversalVariable);
    static Platform GetCurrentPlatform() { return Platform::Mobile; }
    static void SwitchPlatformType();
    static std::optional<Platform> OverridePlatform() { return Run().overridePlatform; }
    static VelmoMainManager* Instance() { return Run().instance.Get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct RunState {
        Ref<VelmoMainManager> instance;
        bool hasInitialized = false;
        bool isIngame = true;
        std::unique_ptr<SessionData> currentSessionData;
        std::optional<Platform> overridePlatform;
    };
    static RunState& Run();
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
