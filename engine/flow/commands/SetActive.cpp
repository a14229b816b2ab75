#include "engine/flow/commands/SetActive.h"

#include "engine/core/Log.h"

namespace velmo {

std::string SetActive::GetSummary() const {
    GameObject* go = targetGameObject.Get();
    return (go ? go->name : std::string("Error: No game object selected")) + " = " +
           (activeState.Value() ? "true" : "false");
}

void SetActive::OnEnter() {
    // Deactivating the flowchart's own object stops this block; Continue then does nothing.
    if (GameObject* go = targetGameObject.Get())
        go->SetActive(activeState.Value());
    else
        Log::Warning("{}: the target object is gone", Where());
    Continue();
}

} // namespace velmo
