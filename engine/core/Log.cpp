#include "engine/core/Log.h"

#include "engine/core/LogCapture.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>

namespace velmo {

namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> console;
    std::shared_ptr<spdlog::logger> file;
    LogLevel consoleLevel = LogLevel::Info;
    bool consoleEnabled = true;

    LogState() {
        console = std::make_shared<spdlog::logger>("velmo",
                                                   std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        console->set_pattern("[%l] %v");
        console->set_level(spdlog::level::info);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return spdlog::level::info;
    case LogLevel::Warning:
        return spdlog::level::warn;
    case LogLevel::Error:
        return spdlog::level::err;
    }
    return spdlog::level::info;
}

} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    LogCapture::Append(level, text);
    if (s.consoleEnabled && level >= s.consoleLevel) s.console->log(ToSpd(level), "{}", text);
    if (s.file) {
        s.file->log(ToSpd(level), "{}", text);
        s.file->flush();
    }
}

bool Log::OpenFile(const std::filesystem::path& path) {
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path.string(), true);
        auto logger = std::make_shared<spdlog::logger>("velmo-file", sink);
        logger->set_pattern("[%l] %v");
        logger->set_level(spdlog::level::info);
        State().file = logger;
        return true;
    } catch (const spdlog::spdlog_ex&) {
        return false;
    }
}

void Log::CloseFile() {
    State().file.reset();
}
void Log::SetConsoleLevel(LogLevel minimum) {
    State().consoleLevel = minimum;
}
void Log::SetConsoleEnabled(bool enabled) {
    State().consoleEnabled = enabled;
}

} // namespace velmo
