#pragma once
// A folder that takes no new files while this object lives: made read-only, or, where that does not stop
// writes (tests running as root), moved aside with a plain file in its place. Put back as it was after.
#include <filesystem>
#include <fstream>
#include <system_error>

namespace velmo::test {

class UnwritableFolder {
public:
    explicit UnwritableFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
        namespace fs = std::filesystem;
        fs::create_directories(folder_);
        perms_ = fs::status(folder_).permissions();
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        const fs::path probe = folder_ / ".write-probe";
        if (!std::ofstream(probe)) return; // the mode holds
        std::error_code ec;
        fs::remove(probe, ec);
        fs::permissions(folder_, perms_);
        aside_ = folder_;
        aside_ += ".aside";
        fs::remove_all(aside_, ec);
        fs::rename(folder_, aside_);
        std::ofstream(folder_) << "a file where the folder was";
    }
    ~UnwritableFolder() {
        namespace fs = std::filesystem;
        std::error_code ec;
        if (aside_.empty()) {
            fs::permissions(folder_, perms_, ec);
            return;
        }
        fs::remove(folder_, ec);
        fs::rename(aside_, folder_, ec);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

private:
    std::filesystem::path folder_, aside_;
    std::filesystem::perms perms_{};
};

} // namespace velmo::test
