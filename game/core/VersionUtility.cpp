#include "game/core/VersionUtility.h"

#include <cstdint>
#include <vector>

namespace velmo {

namespace {
std::vector<std::string> SplitDots(const std::string& s) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t dot = s.find('.', start);
        parts.push_back(s.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

uint64_t PartValue(const std::string& part) {
    uint64_t v = 0;
    for (char c : part) {
        if (c < '0' || c > '9') break;
        v = v > (UINT64_MAX - 9) / 10 ? UINT64_MAX : v * 10 + static_cast<uint64_t>(c - '0');
    }
    return v;
}
} // namespace

int VersionUtility::Compare(const std::optional<std::string>& v1, const std::optional<std::string>& v2) {
    const std::string a = v1 ? *v1 : "0";
    const std::string b = v2 ? *v2 : "0";
    if (a == b) return 0;
    auto pa = SplitDots(a), pb = SplitDots(b);
    for (size_t i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        uint64_t x = i < pa.size() ? PartValue(pa[i]) : 0;
        uint64_t y = i < pb.size() ? PartValue(pb[i]) : 0;
        if (x < y) return -1;
        if (x > y) return 1;
    }
    return 0;
}

} // namespace velmo
