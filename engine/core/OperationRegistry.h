#pragma once
#include "engine/core/Component.h"
#include "engine/core/OpValue.h"

#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace velmo {

// Public operations of components, by name, with typed arguments. Flowchart method calls, animation events
// and UI click bindings all call through here, so content can bind an operation without code knowing who
// calls it.
class OperationRegistry {
public:
    struct Operation {
        std::string name;
        std::vector<OpArgType> args;
        // Null when the component is not of the operation's type.
        std::function<bool(Component&)> accepts;
        std::function<void(Component&, std::span<const OpValue>)> call;
    };

    template <class T, class... A> void Add(const std::string& name, void (T::*fn)(A...)) {
        static_assert(std::is_base_of_v<Component, T>);
        Operation op;
        op.name = name;
        op.args = {ArgType<std::decay_t<A>>()...};
        op.accepts = [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; };
        op.call = [fn](Component& c, std::span<const OpValue> values) {
            Call(static_cast<T&>(dynamic_cast<T&>(c)), fn, values, std::index_sequence_for<A...>{});
        };
        byName_[name].push_back(std::move(op));
    }

    // The operation of that name that this component has, or null.
    const Operation* Find(Component& c, const std::string& name) const;
    // Converts the arguments (ints widen to floats) and calls; false with `error` set when the operation
    // is unknown for this component or the arguments do not fit.
    bool Invoke(Component& c, const std::string& name, std::span<const OpValue> args,
                std::string* error = nullptr) const;
    // Calls the operation on every component of the object that has it; returns how many ran.
    int InvokeOnObject(GameObject& go, const std::string& name, std::span<const OpValue> args) const;
    bool Exists(const std::string& name) const { return byName_.count(name) > 0; }

    static bool Convert(const OpValue& from, OpArgType to, OpValue& out);

private:
    template <class A> static constexpr OpArgType ArgType() {
        if constexpr (std::is_same_v<A, bool>)
            return OpArgType::Bool;
        else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>)
            return OpArgType::Int;
        else if constexpr (std::is_floating_point_v<A>)
            return OpArgType::Float;
        else if constexpr (std::is_same_v<A, std::string>)
            return OpArgType::String;
        else if constexpr (std::is_same_v<A, std::vector<float>>)
            return OpArgType::FloatList;
        else if constexpr (std::is_pointer_v<A> && std::is_base_of_v<Object, std::remove_pointer_t<A>>)
            return OpArgType::Object;
        else if constexpr (requires { typename A::element_type; } &&
                           std::is_base_of_v<Asset, typename A::element_type>)
            return OpArgType::Asset;
        else
            static_assert(sizeof(A) == 0, "unsupported operation argument type");
    }

    template <class A> static A Get(const OpValue& v) {
        using D = std::decay_t<A>;
        if constexpr (std::is_same_v<D, bool>)
            return std::get<bool>(v);
        else if constexpr (std::is_enum_v<D>)
            return static_cast<D>(std::get<int>(v));
        else if constexpr (std::is_integral_v<D>)
            return static_cast<D>(std::get<int>(v));
        else if constexpr (std::is_floating_point_v<D>)
            return static_cast<D>(std::get<float>(v));
        else if constexpr (std::is_same_v<D, std::string>)
            return std::get<std::string>(v);
        else if constexpr (std::is_same_v<D, std::vector<float>>)
            return std::get<std::vector<float>>(v);
        else if constexpr (std::is_pointer_v<D>)
            return dynamic_cast<D>(std::get<Ref<Object>>(v).Get());
        else
            return std::dynamic_pointer_cast<typename D::element_type>(std::get<std::shared_ptr<Asset>>(v));
    }

    template <class T, class... A, size_t... I>
    static void Call(T& t, void (T::*fn)(A...), std::span<const OpValue> values, std::index_sequence<I...>) {
        (void)values; // unused by operations without arguments
        (t.*fn)(Get<A>(values[I])...);
    }

    std::unordered_map<std::string, std::vector<Operation>> byName_;
};

} // namespace velmo
