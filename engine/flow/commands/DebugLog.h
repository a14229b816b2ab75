#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/flow/Command.h"
#include "engine/flow/ValueData.h"

namespace velmo {

// Writes a line to the engine log, with {$key} substituted.
class DebugLog : public Command {
public:
    enum class LogType { Info, Warning, Error };

    LogType logType = LogType::Info;
    StringData logMessage;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("logType", logType);
        v("logMessage", logMessage);
    }
    std::string GetSummary() const override { return logMessage.Value(); }

protected:
    void OnEnter() override;
};

template <> struct EnumInfo<DebugLog::LogType> {
    static constexpr std::pair<DebugLog::LogType, const char*> values[] = {
        {DebugLog::LogType::Info, "Info"},
        {DebugLog::LogType::Warning, "Warning"},
        {DebugLog::LogType::Error, "Error"}};
};

} // namespace velmo
