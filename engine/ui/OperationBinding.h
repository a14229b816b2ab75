#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/OperationArgument.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace velmo {

struct FieldSite;

// A content binding of a UI event to a named operation (the shared operation registry):
// {"target": {"objectRef": "Lamp"}, "componentType": "AudioSource", "operation": "Play", "arguments": [],
//  "passEventValue": false}. Without componentType every component of the target that has the
// operation is called. passEventValue appends the event's own value (a slider's new value) to the
// arguments. Unknown operations and component types are content errors when the scene loads.
struct OperationBinding {
    Ref<GameObject> target;
    std::string componentType;
    std::string operation;
    std::vector<OperationArgument> arguments;
    bool passEventValue = false;

    template <class V> void Fields(V& v) {
        v("target", target);
        v("componentType", componentType);
        v("operation", operation);
        v("arguments", arguments);
        v("passEventValue", passEventValue);
    }
    void ReadContent(const nlohmann::json& j, const FieldSite& s);
    // Calls the operation; problems are logged, never thrown (a click must not end the game).
    void Invoke(const OpValue* eventValue) const;
};

} // namespace velmo
