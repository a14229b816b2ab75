#include "engine/flow/commands/DebugLog.h"

#include "engine/core/Log.h"
#include "engine/flow/Flowchart.h"

namespace velmo {

void DebugLog::OnEnter() {
    std::string text = GetFlowchart()->SubstituteVariables(logMessage.Value());
    switch (logType) {
    case LogType::Info:
        Log::Info("{}", text);
        break;
    case LogType::Warning:
        Log::Warning("{}", text);
        break;
    case LogType::Error:
        Log::Error("{}", text);
        break;
    }
    Continue();
}

} // namespace velmo
