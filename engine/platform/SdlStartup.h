#pragma once
#include <string>

namespace velmo {

// SDL's start-up with its driver choices, then PNG support for sprites and screenshots. Headless never
// touches a display or a sound card (SDL's offscreen video, dummy audio); a window needs a display and plays
// silent through the dummy audio driver when there is no sound device. The object ends SDL when it goes,
// if it started it.
class SdlStartup {
public:
    SdlStartup() = default;
    ~SdlStartup();
    SdlStartup(const SdlStartup&) = delete;
    SdlStartup& operator=(const SdlStartup&) = delete;

    // False with `error` when not even SDL's events start.
    bool StartHeadless(std::string& error);
    // False with `error` when there is no display or SDL's video does not start.
    bool StartWindowed(std::string& error);
    // SDL stays up after this object is gone (the tests start it once for the whole process).
    void KeepRunning() { started_ = false; }

private:
    bool started_ = false;
};

} // namespace velmo
