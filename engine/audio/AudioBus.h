#pragma once
#include <cstdint>
#include <string>

namespace velmo {

// A handle of a mixing bus ("bus:/" master, "bus:/SFX", ...). An unknown bus is an inert handle.
class AudioBus {
public:
    AudioBus() = default;
    AudioBus(std::string path, uint64_t systemSerial) : path_(std::move(path)), serial_(systemSerial) {}

    bool IsValid() const;
    const std::string& Path() const { return path_; }
    // 0 or more; 1 is as authored. Negative volumes count as 0.
    void SetVolume(float volume);
    float Volume() const;

private:
    std::string path_;
    uint64_t serial_ = 0;
};

} // namespace velmo
