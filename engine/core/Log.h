#pragma once
#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace velmo {

enum class LogLevel { Info, Warning, Error };

// The engine log: three levels, to stderr, to the in-memory capture that tests read, and optionally to a
// file.
class Log {
public:
    static void Write(LogLevel level, std::string_view text);

    template <class... Args> static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args> static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args> static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    // Copies every later line into this file; false when it cannot be opened.
    static bool OpenFile(const std::filesystem::path& path);
    static void CloseFile();
    // Console output can be silenced (benchmarks); the capture and the file still receive everything.
    static void SetConsoleLevel(LogLevel minimum);
    static void SetConsoleEnabled(bool enabled);
};

} // namespace velmo
