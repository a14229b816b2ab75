#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velmo {

// Scene files already read and parsed, so entering a room again builds it from memory instead of reading
// and parsing the file once more. Bounded by the size of the files kept (least recently entered dropped
// first); emptied when the system is short of memory. An entry is taken only while its file still has the
// size and modification time it was read with, so a file changed on disk is read again.
class ParsedSceneCache {
public:
    // About 1 MiB of scene text: every room of a game this size, a few MiB parsed.
    static constexpr size_t DEFAULT_BUDGET_BYTES = 1u << 20;

    struct Stamp {
        std::filesystem::file_time_type modified{};
        uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    // The file's stamp; false when it cannot be read.
    static bool StampOf(const std::filesystem::path& file, Stamp& out);

    explicit ParsedSceneCache(size_t budgetBytes = DEFAULT_BUDGET_BYTES) : budget_(budgetBytes) {}

    // The parsed scene kept for `path` read with `stamp`; null when none is (an older one is dropped).
    std::shared_ptr<const nlohmann::json> Find(const std::string& path, const Stamp& stamp);
    // Keeps a parsed scene; one larger than the whole budget is not kept.
    void Keep(const std::string& path, const Stamp& stamp, std::shared_ptr<const nlohmann::json> doc);
    void Clear() { entries_.clear(); }

    size_t Count() const { return entries_.size(); }
    size_t Bytes() const;
    uint64_t Hits() const { return hits_; }

private:
    struct Entry {
        std::string path;
        Stamp stamp;
        std::shared_ptr<const nlohmann::json> doc;
    };
    size_t budget_;
    std::vector<Entry> entries_; // least recently used first
    uint64_t hits_ = 0;
};

} // namespace velmo
