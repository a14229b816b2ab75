#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace velmo {

// Writes that survive a crash or a full disk: the bytes go to a temp file in the same folder, are flushed and
// fsynced, then renamed over the target, and the folder is fsynced. With keepBackup the last good file is
// kept as "<name>.bak" before it is replaced. A failed write leaves the old file untouched.
class AtomicFile {
public:
    static bool Write(const std::filesystem::path& path, std::string_view bytes, std::string& error,
                      bool keepBackup = false);
    static std::filesystem::path BackupPath(const std::filesystem::path& path);
    // Moves a damaged file aside to "<name>.damaged" (or .damaged-N when taken) so nothing overwrites it.
    static bool SetAside(const std::filesystem::path& path, std::filesystem::path* movedTo,
                         std::string& error);
    static bool Remove(const std::filesystem::path& path, std::string& error);
};

} // namespace velmo
