#include "engine/core/TypeRegistry.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace velmo {

void TypeRegistry::Add(TypeInfo info) {
    if (byName_.count(info.name)) {
        Log::Error("Type '{}' registered twice; the first registration stays", info.name);
        return;
    }
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    byType_.emplace(owned->type, owned.get());
    byName_.emplace(owned->name, std::move(owned));
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> names;
    for (auto& [n, _] : byName_)
        names.push_back(n);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace velmo
