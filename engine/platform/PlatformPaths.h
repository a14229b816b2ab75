#pragma once
#include <filesystem>

namespace velmo {

// Where the game keeps its files on this device.
class PlatformPaths {
public:
    // The user's data folder for the game (created when missing).
    static std::filesystem::path DefaultDataDir();
    static std::filesystem::path DefaultCacheDir();
    // The bundled content next to the executable (installed or build tree), or the given fallback.
    static std::filesystem::path FindBundledContent(const std::filesystem::path& fallback);
    static bool IsContentDir(const std::filesystem::path& dir);
};

} // namespace velmo
