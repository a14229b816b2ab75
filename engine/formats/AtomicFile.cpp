#include "engine/formats/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velmo {

namespace fs = std::filesystem;

namespace {
std::string Errno(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

bool SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
} // namespace

fs::path AtomicFile::BackupPath(const fs::path& path) {
    return fs::path(path.string() + ".bak");
}

fs::path AtomicFile::TempPath(const fs::path& path) {
    return fs::path(path.string() + ".tmp");
}

AtomicFile::ReadStatus AtomicFile::Read(const fs::path& path, std::string& out, uintmax_t maxBytes,
                                        std::string& error) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int e = errno;
        error = std::strerror(e);
        if (e == ENOENT) return ReadStatus::Missing;
        // A link loop or a file where a folder should be is the file's own fault; anything else (no
        // permission, no file handles left, the disk) says nothing about what the file holds.
        return e == ELOOP || e == ENOTDIR ? ReadStatus::Damaged : ReadStatus::Unreadable;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = Errno("cannot stat");
        return ReadStatus::Unreadable;
    }
    if (!S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? "a folder, not a file" : "not a regular file";
        return ReadStatus::Damaged;
    }
    if (static_cast<uintmax_t>(st.st_size) > maxBytes) {
        error = "too large (" + std::to_string(st.st_size) + " bytes)";
        return ReadStatus::Damaged;
    }
    out.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < out.size()) {
        ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = Errno("cannot read");
            return ReadStatus::Unreadable;
        }
        if (n == 0) break; // shrank while we read: what is there is what we judge
        got += static_cast<size_t>(n);
    }
    out.resize(got);
    return ReadStatus::Ok;
}

bool AtomicFile::Write(const fs::path& path, std::string_view bytes, std::string& error, bool keepBackup) {
    const fs::path folder = path.parent_path();
    const fs::path temp = TempPath(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Errno("cannot create '" + temp.string() + "'");
        return false;
    }
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = Errno("cannot write '" + temp.string() + "'");
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        error = Errno("cannot flush '" + temp.string() + "'");
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    ::close(fd);
    std::error_code ec;
    if (keepBackup && fs::is_regular_file(path, ec)) {
        // A hard link keeps the old file whole under the backup name until the rename replaces the original.
        fs::path bak = BackupPath(path);
        fs::remove(bak, ec);
        fs::create_hard_link(path, bak, ec);
        if (ec) fs::copy_file(path, bak, fs::copy_options::overwrite_existing, ec);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = Errno("cannot replace '" + path.string() + "'");
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool AtomicFile::SetAside(const fs::path& path, fs::path* movedTo, std::string& error) {
    std::error_code ec;
    fs::path target = fs::path(path.string() + ".damaged");
    for (int i = 1; fs::exists(target, ec) && i < 1000; ++i)
        target = fs::path(path.string() + ".damaged-" + std::to_string(i));
    if (::rename(path.c_str(), target.c_str()) != 0) {
        error = Errno("cannot move '" + path.string() + "' aside");
        return false;
    }
    SyncFolder(path.parent_path());
    if (movedTo) *movedTo = target;
    return true;
}

bool AtomicFile::Remove(const fs::path& path, std::string& error) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        error = Errno("cannot delete '" + path.string() + "'");
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

int AtomicFile::RemoveStaleTemps(const fs::path& folder) {
    std::error_code ec;
    std::vector<fs::path> stale;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        if (it->path().extension() == ".tmp" && it->is_regular_file(ec)) stale.push_back(it->path());
    int removed = 0;
    for (const fs::path& p : stale)
        if (::unlink(p.c_str()) == 0) ++removed;
    if (removed > 0) SyncFolder(folder);
    return removed;
}

} // namespace velmo
