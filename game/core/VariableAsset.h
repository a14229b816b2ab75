#pragma once
#include "engine/core/Asset.h"
#include "engine/flow/Variable.h"

#include <string>

namespace velmo {

// One global variable: its key in the global flowchart, its kind and starting value. Code reads and writes
// the run-time value through the asset.
class VariableAsset : public Asset {
public:
    std::string key;
    bool isUniversal = false;
    bool isConst = false;
    std::string desc;

    const std::string& Key() const { return key.empty() ? Name() : key; }
    virtual VariableType GetVariableType() const = 0;
    virtual VariableValue StartingValueAsVariant() const = 0;
    // Constant flag, start and current value, key and public scope of the global flowchart's variable.
    void InitComponent(Variable& variable) const;
    // The global flowchart's variable of this key, or null.
    Variable* RuntimeVariable() const;

    template <class V> void Fields(V& v) {
        Asset::Fields(v);
        v("key", key);
        v("isUniversal", isUniversal);
        v("isConst", isConst);
        v("desc", desc);
    }
};

template <class T, VariableType K> class VariableBaseAsset : public VariableAsset {
public:
    T value{};

    VariableType GetVariableType() const override { return K; }
    VariableValue StartingValueAsVariant() const override { return VariableValue(value); }
    const T& StartingValue() const { return value; }

    // The asset's own value when constant; otherwise the global flowchart's current value.
    T RuntimeValue() const {
        if (isConst) return value;
        Variable* v = RuntimeVariable();
        if (!v || v->Type() != K) return value;
        return std::get<T>(v->Value());
    }
    // Writes the global flowchart's variable (a constant asset keeps reading its own value).
    void SetRuntimeValue(const T& v) {
        if (Variable* var = RuntimeVariable(); var && var->Type() == K) var->SetValue(VariableValue(v));
    }

    template <class V> void Fields(V& v) {
        VariableAsset::Fields(v);
        v("value", value);
    }
};

class VariableBoolAsset final : public VariableBaseAsset<bool, VariableType::Boolean> {};
class VariableIntAsset final : public VariableBaseAsset<int32_t, VariableType::Integer> {};
class VariableFloatAsset final : public VariableBaseAsset<float, VariableType::Float> {};
class VariableStringAsset final : public VariableBaseAsset<std::string, VariableType::String> {};

} // namespace velmo
