#pragma once
#include "engine/core/EnumInfo.h"

namespace velmo {

// The game's static state. So far only the platform whose button icons and rules the build follows; the
// rest of the main manager joins it with the core game state.
class VelmoMainManager {
public:
    enum class Platform { Pc = 0, Playstation = 1, Xbox = 2, NintendoSwitch = 3, Mobile = 4 };

    // Mobile in this build; debug tools may switch it to try another platform's icons.
    static Platform GetCurrentPlatform() { return currentPlatform_; }
    static void SetCurrentPlatform(Platform platform) { currentPlatform_ = platform; }

private:
    static inline Platform currentPlatform_ = Platform::Mobile;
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
