#pragma once
#include "engine/audio/AudioBackend.h"
#include "engine/core/Asset.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace velmo {

// A sound file under content/Resources (".wav" or ".ogg"), named by its resource path without extension.
// Loading the resource only checks the file; its sample data is decoded by the audio system, either with
// a bank (spread over frames) or at the first play.
class AudioClip : public Asset {
public:
    static constexpr uintmax_t MAX_FILE_BYTES = 64u << 20;

    const std::filesystem::path& File() const { return file_; }
    bool SampleDataLoaded() const { return sample_ != 0; }
    // Known once the sample data is loaded (0 without a sound device).
    double LengthMs() const { return lengthMs_; }

    // The Resources loader for ".wav" and ".ogg": refuses missing, oversized or mislabelled files.
    static std::shared_ptr<Asset> LoadFile(const std::filesystem::path& file, std::string& error);

private:
    friend class AudioSystem;
    std::filesystem::path file_;
    AudioSampleId sample_ = 0;
    uint64_t systemSerial_ = 0;
    double lengthMs_ = 0;
    bool failed_ = false;
};

} // namespace velmo
