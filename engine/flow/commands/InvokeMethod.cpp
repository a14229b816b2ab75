#include "engine/flow/commands/InvokeMethod.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/flow/Flowchart.h"

namespace velmo {

void MethodArgument::ReadContent(const nlohmann::json& j, const FieldSite& s) {
    if (j.is_array()) {
        isFloatList = true;
        fieldio::Read(j, floats, s);
        return;
    }
    data.ReadContent(j, s);
}

OpValue MethodArgument::ToOpValue() const {
    if (isFloatList) return floats;
    const VariableValue& v = data.Value();
    switch (TypeOfValue(v)) {
    case VariableType::Boolean:
        return std::get<bool>(v);
    case VariableType::Integer:
        return static_cast<int>(std::get<int32_t>(v));
    case VariableType::Float:
        return std::get<float>(v);
    case VariableType::String:
        return std::get<std::string>(v);
    case VariableType::GameObject:
        return Ref<Object>(std::get<Ref<GameObject>>(v).Get());
    case VariableType::Asset:
        return std::get<std::shared_ptr<Asset>>(v);
    }
    return std::monostate{};
}

void InvokeMethod::OnLoaded(CommandLoadContext& ctx) {
    if (!ctx.Has("targetObject")) ctx.Fail("needs a 'targetObject'");
    if (operation.empty()) ctx.Fail("needs an 'operation'");
    const TypeRegistry& types = Engine::Get().Types();
    if (!types.Operations().Exists(operation)) ctx.Fail("unknown operation '" + operation + "'");
    if (!componentType.empty() && !types.Find(componentType))
        ctx.Fail("unknown component type '" + componentType + "'");
}

void InvokeMethod::OnEnter() {
    GameObject* go = targetObject.Get();
    if (!go) {
        Log::Error("{}: the target object is gone", Where());
        Continue();
        return;
    }
    std::vector<OpValue> args;
    args.reserve(arguments.size());
    for (auto& a : arguments)
        args.push_back(a.ToOpValue());
    const OperationRegistry& ops = Engine::Get().Types().Operations();
    std::vector<Component*> targets;
    for (auto& c : go->Components())
        if ((componentType.empty() || c->TypeName() == componentType) && ops.Find(*c, operation))
            targets.push_back(c.get());
    if (targets.empty())
        Log::Error("{}: object '{}' has no component with operation '{}'", Where(), go->name, operation);
    // The operation may unload this flowchart's own scene at once (a "back to menu" button): then this
    // command is gone too and must not touch itself again.
    Ref<GameObject> alive(go);
    Ref<Flowchart> self(GetFlowchart());
    for (Component* c : targets) {
        std::string error;
        if (!ops.Invoke(*c, operation, args, &error)) Log::Error("{}: {}", Where(), error);
        if (!self) return;
        if (!alive.IsValid()) break;
    }
    Continue();
}

} // namespace velmo
