#pragma once
#include <filesystem>
#include <string>

namespace velmo {

// One running game per data folder: an exclusive lock on "<folder>/velmo.lock", held while the object lives.
// The system drops it when the process ends, however it ends, so a killed game never leaves the folder
// locked.
class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "velmo.lock";

    DataFolderLock() = default;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    enum class Result { Held, InUse, Failed };
    // InUse: another process holds the folder (`error` names it); Failed: no lock file could be made.
    Result Acquire(const std::filesystem::path& folder, std::string& error);
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace velmo
