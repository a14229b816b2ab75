#include "engine/flow/commands/SavePoint.h"

#include "engine/flow/Block.h"
#include "engine/flow/FlowRuntime.h"

namespace velmo {

std::string SavePoint::GetSavePointKey() const {
    if (keyMode == KeyMode::Custom) return customKey;
    return ParentBlock() ? ParentBlock()->Name() : std::string();
}

void SavePoint::OnLoaded(CommandLoadContext& ctx) {
    if (keyMode == KeyMode::Custom && customKey.empty()) ctx.Fail("a custom key mode needs a 'customKey'");
}

void SavePoint::OnEnter() {
    if (FlowRuntime* rt = FlowRuntime::TryGet()) rt->Saves().AddSavePoint(GetSavePointKey(), description);
    Continue();
}

} // namespace velmo
