#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/OpValue.h"
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "engine/flow/ValueData.h"

#include <string>
#include <vector>

namespace velmo {

// One argument of a method call: a literal (true, 3, 1.5, "text", {"objectRef": ...}, {"asset": ...}),
// a list of numbers, or {"variable": "key"} read when the call is made.
struct MethodArgument {
    VariableData data;
    std::vector<float> floats;
    bool isFloatList = false;

    OpValue ToOpValue() const;
    void ReadContent(const nlohmann::json& j, const FieldSite& s);
};

// Calls a named operation (the shared operation registry) on a component of an object, with typed
// arguments: on the component of componentType, or on every component of the object that has it.
class InvokeMethod : public Command {
public:
    Ref<GameObject> targetObject;
    std::string componentType;
    std::string operation;
    std::vector<MethodArgument> arguments;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("targetObject", targetObject);
        v("componentType", componentType);
        v("operation", operation);
        v("arguments", arguments);
    }
    std::string GetSummary() const override { return operation; }
    void OnLoaded(CommandLoadContext& ctx) override;

protected:
    void OnEnter() override;
};

} // namespace velmo
