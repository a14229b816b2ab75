#pragma once
#include "engine/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmo {

struct LogLine {
    LogLevel level;
    std::string text;
};

// The sink tests read: the newest lines of the engine log, in order.
class LogCapture {
public:
    static const std::vector<LogLine>& Lines();
    static void Clear();
    static bool Contains(std::string_view needle);
    static bool Contains(LogLevel level, std::string_view needle);
    static int Count(std::string_view needle);
    // Index of the first line at or after `from` containing the text, or -1.
    static int Find(std::string_view needle, int from = 0);
    static void Append(LogLevel level, std::string_view text);

    static constexpr size_t MAX_LINES = 20000;
};

} // namespace velmo
