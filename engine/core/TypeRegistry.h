#pragma once
#include "engine/core/FieldIO.h" // Register<T> instantiates T::Fields with the reader
#include "engine/core/Object.h"
#include "engine/core/OperationRegistry.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace velmo {

class FieldReader;

// One registered type: how to create it and how to read its declared fields.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Object>()> create;
    std::function<void(Object&, FieldReader&)> read;
};

// Component, asset and command types by name, filled explicitly by each library's registration function.
class TypeRegistry {
public:
    template <class T> void Register(const std::string& name) {
        TypeInfo info;
        info.name = name;
        info.type = typeid(T);
        info.create = [] { return std::make_unique<T>(); };
        info.read = [](Object& o, FieldReader& r) { static_cast<T&>(o).Fields(r); };
        Add(std::move(info));
    }

    const TypeInfo* Find(const std::string& name) const;
    const TypeInfo* Find(std::type_index type) const;
    std::vector<std::string> Names() const;

    // Creates an object of the named type if it derives from Base; null otherwise.
    template <class Base>
    std::unique_ptr<Base> Create(const std::string& name, const TypeInfo** infoOut = nullptr) const {
        const TypeInfo* info = Find(name);
        if (!info) return nullptr;
        std::unique_ptr<Object> o = info->create();
        if (!dynamic_cast<Base*>(o.get())) return nullptr;
        if (infoOut) *infoOut = info;
        return std::unique_ptr<Base>(static_cast<Base*>(o.release()));
    }

    // Named operations of the registered component types.
    OperationRegistry& Operations() { return operations_; }
    const OperationRegistry& Operations() const { return operations_; }

private:
    void Add(TypeInfo info);
    OperationRegistry operations_;
    std::unordered_map<std::string, std::unique_ptr<TypeInfo>> byName_;
    std::unordered_map<std::type_index, const TypeInfo*> byType_;
};

} // namespace velmo
