#include "engine/platform/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velmo {

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_); // closing drops the lock
}

DataFolderLock::Result DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
    if (fd_ >= 0) return Result::Held;
    const std::filesystem::path file = folder / FILE_NAME;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create '" + file.string() + "': " + std::strerror(errno);
        return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        // The holder wrote its process id into the file; it only makes the message clearer.
        char pid[32] = {};
        const ssize_t n = ::pread(fd, pid, sizeof pid - 1, 0);
        ::close(fd);
        if (e != EWOULDBLOCK) {
            error = "cannot lock '" + file.string() + "': " + std::strerror(e);
            return Result::Failed;
        }
        std::string holder(pid, n > 0 ? static_cast<size_t>(n) : 0);
        if (holder.find_first_not_of("0123456789") != std::string::npos) holder.clear();
        error = "another copy of the game" + (holder.empty() ? std::string() : " (process " + holder + ")") +
                " is using the data folder '" + folder.string() + "'";
        return Result::InUse;
    }
    const std::string pid = std::to_string(::getpid());
    // Without the process id the lock holds all the same; only a second copy's message misses it.
    [[maybe_unused]] const bool wrote = ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) ==
                                                                       static_cast<ssize_t>(pid.size());
    fd_ = fd;
    return Result::Held;
}

} // namespace velmo
