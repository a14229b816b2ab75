#include "engine/core/OperationRegistry.h"

namespace velmo {

const OperationRegistry::Operation* OperationRegistry::Find(Component& c, const std::string& name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    for (auto& op : it->second)
        if (op.accepts(c)) return &op;
    return nullptr;
}

bool OperationRegistry::Convert(const OpValue& from, OpArgType to, OpValue& out) {
    switch (to) {
    case OpArgType::None:
        out = std::monostate{};
        return true;
    case OpArgType::Bool:
        if (auto* b = std::get_if<bool>(&from)) return out = *b, true;
        return false;
    case OpArgType::Int:
        if (auto* i = std::get_if<int>(&from)) return out = *i, true;
        return false;
    case OpArgType::Float:
        if (auto* f = std::get_if<float>(&from)) return out = *f, true;
        if (auto* i = std::get_if<int>(&from)) return out = static_cast<float>(*i), true;
        return false;
    case OpArgType::String:
        if (auto* s = std::get_if<std::string>(&from)) return out = *s, true;
        return false;
    case OpArgType::FloatList:
        if (auto* l = std::get_if<std::vector<float>>(&from)) return out = *l, true;
        return false;
    case OpArgType::Object:
        if (auto* o = std::get_if<Ref<Object>>(&from)) return out = *o, true;
        if (std::holds_alternative<std::monostate>(from)) return out = Ref<Object>(), true;
        return false;
    case OpArgType::Asset:
        if (auto* a = std::get_if<std::shared_ptr<Asset>>(&from)) return out = *a, true;
        if (std::holds_alternative<std::monostate>(from)) return out = std::shared_ptr<Asset>(), true;
        return false;
    }
    return false;
}

bool OperationRegistry::Invoke(Component& c, const std::string& name, std::span<const OpValue> args,
                               std::string* error) const {
    const Operation* op = Find(c, name);
    if (!op) {
        if (error) *error = "component '" + c.TypeName() + "' has no operation '" + name + "'";
        return false;
    }
    if (args.size() != op->args.size()) {
        if (error)
            *error = "operation '" + name + "' takes " + std::to_string(op->args.size()) +
                     " arguments, got " + std::to_string(args.size());
        return false;
    }
    std::vector<OpValue> converted(args.size());
    for (size_t i = 0; i < args.size(); ++i)
        if (!Convert(args[i], op->args[i], converted[i])) {
            if (error)
                *error =
                    "operation '" + name + "': argument " + std::to_string(i + 1) + " has the wrong type";
            return false;
        }
    op->call(c, converted);
    return true;
}

int OperationRegistry::InvokeOnObject(GameObject& go, const std::string& name,
                                      std::span<const OpValue> args) const {
    int n = 0;
    std::vector<Component*> comps;
    for (auto& c : go.Components())
        comps.push_back(c.get());
    for (Component* c : comps)
        if (Find(*c, name) && Invoke(*c, name, args)) ++n;
    return n;
}

} // namespace velmo
