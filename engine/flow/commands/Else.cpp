#include "engine/flow/commands/Else.h"

#include "engine/flow/Block.h"

namespace velmo {

void Else::OnEnter() {
    if (ParentBlock()->EnteredByBranchJump())
        Continue();
    else
        ContinueAt(EndIndex() + 1); // the branch above ran: skip this one
}

} // namespace velmo
