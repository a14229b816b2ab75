#include "engine/ui/OperationBinding.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace velmo {

void OperationBinding::ReadContent(const nlohmann::json& j, const FieldSite& s) {
    FieldReader r(j, s.ctx, s.where);
    Fields(r);
    r.Finish();
    if (operation.empty()) s.Fail("needs an 'operation'");
    if (!j.contains("target")) s.Fail("needs a 'target'");
    Engine* e = Engine::TryGet();
    if (!e) return;
    if (!e->Types().Operations().Exists(operation)) s.Fail("unknown operation '" + operation + "'");
    if (!componentType.empty() && !e->Types().Find(componentType))
        s.Fail("unknown component type '" + componentType + "'");
}

void OperationBinding::Invoke(const OpValue* eventValue) const {
    GameObject* go = target.Get();
    if (!go) {
        Log::Error("UI binding '{}': the target object is gone", operation);
        return;
    }
    std::vector<OpValue> args;
    args.reserve(arguments.size() + 1);
    for (auto& a : arguments)
        args.push_back(a.Value());
    if (passEventValue && eventValue) args.push_back(*eventValue);
    const OperationRegistry& ops = Engine::Get().Types().Operations();
    std::vector<Ref<Component>> targets;
    for (auto& c : go->Components())
        if ((componentType.empty() || c->TypeName() == componentType) && ops.Find(*c, operation))
            targets.emplace_back(c.get());
    if (targets.empty()) {
        Log::Error("UI binding: object '{}' has no component with operation '{}'", go->name, operation);
        return;
    }
    // An operation may destroy the target or unload its scene; stop at what is gone.
    for (auto& ref : targets) {
        Component* c = ref.Get();
        if (!c) continue;
        std::string error;
        if (!ops.Invoke(*c, operation, args, &error)) Log::Error("UI binding on '{}': {}", go->name, error);
    }
}

} // namespace velmo
