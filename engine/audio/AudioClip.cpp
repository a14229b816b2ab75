#include "engine/audio/AudioClip.h"

#include <fstream>
#include <system_error>

namespace velmo {

std::shared_ptr<Asset> AudioClip::LoadFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = "cannot read the sound file: " + ec.message();
        return nullptr;
    }
    if (size > MAX_FILE_BYTES) {
        error = "sound file is larger than 64 MB";
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    char head[12] = {};
    in.read(head, sizeof head);
    std::string h(head, static_cast<size_t>(in.gcount()));
    const std::string ext = file.extension().string();
    bool ok = ext == ".wav" ? h.size() == 12 && h.compare(0, 4, "RIFF") == 0 && h.compare(8, 4, "WAVE") == 0
                            : h.size() >= 4 && h.compare(0, 4, "OggS") == 0;
    if (!ok) {
        error = ext == ".wav" ? "not a WAV file (no RIFF/WAVE header)" : "not an Ogg file (no OggS header)";
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->file_ = file;
    return clip;
}

} // namespace velmo
