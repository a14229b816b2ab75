#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace velmo {

// Writes that survive a crash or a full disk: the bytes go to a temp file in the same folder, are flushed and
// fsynced, then renamed over the target, and the folder is fsynced. With keepBackup the last good file is
// kept as "<name>.bak" before it is replaced. A failed write leaves the old file untouched.
class AtomicFile {
public:
    // How a read went. Unreadable (no permission, an I/O error) is not damaged: such a file is reported
    // and left alone, since what it holds may still be good.
    enum class ReadStatus { Ok, Missing, Unreadable, Damaged };

    static bool Write(const std::filesystem::path& path, std::string_view bytes, std::string& error,
                      bool keepBackup = false);
    static std::filesystem::path BackupPath(const std::filesystem::path& path);
    // The temp file a write goes through: "<name>.tmp" beside the target.
    static std::filesystem::path TempPath(const std::filesystem::path& path);
    // The whole file, at most maxBytes. Damaged: not a regular file, or too large.
    static ReadStatus Read(const std::filesystem::path& path, std::string& out, uintmax_t maxBytes,
                           std::string& error);
    // Moves a damaged file aside to "<name>.damaged" (or .damaged-N when taken) so nothing overwrites it.
    static bool SetAside(const std::filesystem::path& path, std::filesystem::path* movedTo,
                         std::string& error);
    static bool Remove(const std::filesystem::path& path, std::string& error);
    // Deletes the temp files that interrupted writes left in `folder` (regular files named "*.tmp"); only
    // safe while no other process writes there. Returns how many went.
    static int RemoveStaleTemps(const std::filesystem::path& folder);
};

} // namespace velmo
