#include "engine/flow/FlowTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/flow/Flowchart.h"
#include "engine/flow/commands/Call.h"
#include "engine/flow/commands/Comment.h"
#include "engine/flow/commands/DebugLog.h"
#include "engine/flow/commands/Else.h"
#include "engine/flow/commands/ElseIf.h"
#include "engine/flow/commands/End.h"
#include "engine/flow/commands/If.h"
#include "engine/flow/commands/InvokeMethod.h"
#include "engine/flow/commands/SavePoint.h"
#include "engine/flow/commands/SetActive.h"
#include "engine/flow/commands/SetVariable.h"
#include "engine/flow/commands/StopBlock.h"
#include "engine/flow/commands/StopFlowchart.h"
#include "engine/flow/commands/Wait.h"
#include "engine/flow/handlers/GameStarted.h"
#include "engine/flow/handlers/MessageReceived.h"
#include "engine/flow/handlers/SavePointLoaded.h"

namespace velmo {

void RegisterFlowTypes(TypeRegistry& types) {
    types.Register<Flowchart>("Flowchart");

    types.Register<Call>("Call");
    types.Register<Comment>("Comment");
    types.Register<DebugLog>("DebugLog");
    types.Register<If>("If");
    types.Register<ElseIf>("ElseIf");
    types.Register<Else>("Else");
    types.Register<End>("End");
    types.Register<InvokeMethod>("InvokeMethod");
    types.Register<SavePoint>("SavePoint");
    types.Register<SetActive>("SetActive");
    types.Register<SetVariable>("SetVariable");
    types.Register<StopBlock>("StopBlock");
    types.Register<StopFlowchart>("StopFlowchart");
    types.Register<Wait>("Wait");

    types.Register<GameStarted>("GameStarted");
    types.Register<MessageReceived>("MessageReceived");
    types.Register<SavePointLoaded>("SavePointLoaded");
}

} // namespace velmo
