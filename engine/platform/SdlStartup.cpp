#include "engine/platform/SdlStartup.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace velmo {

namespace {

bool HasDisplay(std::string& error) {
#if defined(__linux__)
    if (std::getenv("SDL_VIDEODRIVER")) return true; // the user chose a driver; let SDL decide
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    if ((x && *x) || (w && *w)) return true;
    error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
#else
    (void)error;
    return true;
#endif
}

// The sound library prints its own lines ("ALSA lib ... cannot find card '0'") on stderr while SDL probes
// for a device. Reached at run time, so the game does not link against it; a machine without it is fine.
#if defined(__linux__)
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}
void QuietAlsaMessages(bool quiet) {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using Set = int (*)(Handler);
    static void* lib = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL); // kept: SDL loads this same one
    if (!lib) return;
    if (auto set = reinterpret_cast<Set>(dlsym(lib, "snd_lib_error_set_handler")))
        set(quiet ? QuietAlsa : nullptr);
}
#else
void QuietAlsaMessages(bool) {}
#endif

// Without a sound device the window plays silent through SDL's dummy driver, as headless does, so a
// windowed run keeps the same audio timing as a headless one instead of dropping every sound.
void UseDummyAudioWithoutADevice() {
    if (std::getenv("SDL_AUDIODRIVER")) return; // the user chose a driver
    QuietAlsaMessages(true);
    bool device = false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want{}, have{};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        if (SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0)) {
            SDL_CloseAudioDevice(id);
            device = true;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // With a device its library may speak again; without one the game itself says it plays silent.
    if (device) QuietAlsaMessages(false);
    if (!device) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
}

} // namespace

SdlStartup::~SdlStartup() {
    if (started_) {
        IMG_Quit();
        SDL_Quit();
    }
}

bool SdlStartup::StartHeadless(std::string& error) {
    // SIGINT and SIGTERM are the program's (StopSignals): SDL would turn them into a quit event that a
    // headless run never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Explicit drivers: never touch a display or a sound card.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 && SDL_Init(SDL_INIT_EVENTS) != 0) {
            error = SDL_GetError();
            return false;
        }
    }
    started_ = true;
    IMG_Init(IMG_INIT_PNG);
    return true;
}

bool SdlStartup::StartWindowed(std::string& error) {
    if (!HasDisplay(error)) return false;
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        error = SDL_GetError();
        return false;
    }
    UseDummyAudioWithoutADevice();
    started_ = true;
    IMG_Init(IMG_INIT_PNG);
    return true;
}

} // namespace velmo
