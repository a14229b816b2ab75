#include "engine/core/LogCapture.h"

namespace velmo {

namespace {
std::vector<LogLine>& Store() {
    static std::vector<LogLine> lines;
    return lines;
}
} // namespace

const std::vector<LogLine>& LogCapture::Lines() {
    return Store();
}
void LogCapture::Clear() {
    Store().clear();
}

void LogCapture::Append(LogLevel level, std::string_view text) {
    auto& lines = Store();
    // Drop the older half at once so appending stays cheap on long runs.
    if (lines.size() >= MAX_LINES) lines.erase(lines.begin(), lines.begin() + MAX_LINES / 2);
    lines.push_back({level, std::string(text)});
}

bool LogCapture::Contains(std::string_view needle) {
    return Find(needle) >= 0;
}

bool LogCapture::Contains(LogLevel level, std::string_view needle) {
    for (auto& l : Store())
        if (l.level == level && l.text.find(needle) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(std::string_view needle) {
    int n = 0;
    for (auto& l : Store())
        if (l.text.find(needle) != std::string::npos) ++n;
    return n;
}

int LogCapture::Find(std::string_view needle, int from) {
    auto& lines = Store();
    for (size_t i = from < 0 ? 0 : static_cast<size_t>(from); i < lines.size(); ++i)
        if (lines[i].text.find(needle) != std::string::npos) return static_cast<int>(i);
    return -1;
}

} // namespace velmo
