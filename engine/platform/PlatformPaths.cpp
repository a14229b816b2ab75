#include "engine/platform/PlatformPaths.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

namespace velmo {

namespace fs = std::filesystem;

namespace {
fs::path EnvPath(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? fs::path(v) : fs::path();
}
} // namespace

fs::path PlatformPaths::DefaultDataDir() {
    if (char* p = SDL_GetPrefPath("Velmo", "Velmo")) {
        fs::path out(p);
        SDL_free(p);
        return out;
    }
    std::error_code ec;
    return fs::temp_directory_path(ec) / "velmo-data";
}

fs::path PlatformPaths::DefaultCacheDir() {
    fs::path base = EnvPath("XDG_CACHE_HOME");
    if (base.empty() && !EnvPath("HOME").empty()) base = EnvPath("HOME") / ".cache";
    std::error_code ec;
    if (base.empty()) base = fs::temp_directory_path(ec);
    return base / "velmo";
}

bool PlatformPaths::IsContentDir(const fs::path& dir) {
    std::error_code ec;
    return fs::is_regular_file(dir / "content.json", ec);
}

fs::path PlatformPaths::FindBundledContent(const fs::path& fallback) {
    if (char* b = SDL_GetBasePath()) {
        fs::path exe(b);
        SDL_free(b);
        for (const fs::path& c :
             {exe / ".." / "share" / "velmo" / "content", exe / "content", exe / ".." / "content"})
            if (IsContentDir(c)) return fs::weakly_canonical(c);
    }
    return fallback;
}

} // namespace velmo
