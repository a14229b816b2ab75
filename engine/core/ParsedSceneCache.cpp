#include "engine/core/ParsedSceneCache.h"

#include <algorithm>
#include <system_error>

namespace velmo {

bool ParsedSceneCache::StampOf(const std::filesystem::path& file, Stamp& out) {
    std::error_code ec;
    out.size = std::filesystem::file_size(file, ec);
    if (ec) return false;
    out.modified = std::filesystem::last_write_time(file, ec);
    return !ec;
}

std::shared_ptr<const nlohmann::json> ParsedSceneCache::Find(const std::string& path, const Stamp& stamp) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.path == path; });
    if (it == entries_.end()) return nullptr;
    if (!(it->stamp == stamp)) {
        entries_.erase(it);
        return nullptr;
    }
    std::rotate(it, it + 1, entries_.end()); // now the most recently used
    ++hits_;
    return entries_.back().doc;
}

void ParsedSceneCache::Keep(const std::string& path, const Stamp& stamp,
                            std::shared_ptr<const nlohmann::json> doc) {
    std::erase_if(entries_, [&](const Entry& e) { return e.path == path; });
    if (!doc || stamp.size > budget_) return;
    entries_.push_back({path, stamp, std::move(doc)});
    while (Bytes() > budget_)
        entries_.erase(entries_.begin());
}

size_t ParsedSceneCache::Bytes() const {
    size_t bytes = 0;
    for (const Entry& e : entries_)
        bytes += static_cast<size_t>(e.stamp.size);
    return bytes;
}

} // namespace velmo
