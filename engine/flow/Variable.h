#pragma once
#include "engine/core/Object.h"
#include "engine/flow/VariableTypes.h"

#include <string>
#include <string_view>

namespace velmo {

// One flowchart variable: key, kind, scope, constant flag, start value and current value. Owned by its
// flowchart for the flowchart's whole life (never removed), so commands hold plain pointers to it.
class Variable : public Object {
public:
    Variable(VariableType type, std::string key);

    const std::string& Key() const { return key_; }
    VariableType Type() const { return type_; }

    VariableScope scope = VariableScope::Private;
    // Marks a value that content should not change; SetVariable refuses it at load, code may still write.
    bool isConstant = false;

    const VariableValue& Value() const { return value_; }
    const VariableValue& StartValue() const { return start_; }
    // False (and nothing changes) when the value is of another kind.
    bool SetValue(const VariableValue& v);
    bool SetStartValue(const VariableValue& v);
    // Current value := start value.
    void ResetValue() { value_ = start_; }

    // Typed reads; a variable of another kind reads as the kind's zero.
    bool GetBool() const;
    int32_t GetInt() const;
    float GetFloat() const;
    const std::string& GetString() const;
    GameObject* GetGameObject() const;
    std::shared_ptr<Asset> GetAsset() const;
    void SetBool(bool v) { SetValue(v); }
    void SetInt(int32_t v) { SetValue(v); }
    void SetFloat(float v) { SetValue(v); }
    void SetString(std::string v) { SetValue(VariableValue(std::move(v))); }

    // The current value as text (substitution, saves); references give the object's or asset's name.
    std::string ToText() const;
    // Parses text of this variable's kind into the current value; false on malformed text.
    bool FromText(std::string_view text);

    // lhs `op` rhs for this kind. Floats compare equal within a relative epsilon, and the ordering
    // operators agree with that equality.
    bool Evaluate(CompareOperator op, const VariableValue& rhs) const;
    // value := value `op` rhs. Integer divide by zero leaves the value and reports it; integer overflow
    // saturates and reports it; a float result that is not finite is refused.
    bool Apply(SetOperator op, const VariableValue& rhs, std::string* error = nullptr);

    static bool SupportsCompare(VariableType type, CompareOperator op);
    static bool SupportsSet(VariableType type, SetOperator op);
    static bool Compare(const VariableValue& lhs, CompareOperator op, const VariableValue& rhs);
    static bool FloatEquals(float a, float b);
    static VariableValue ZeroOf(VariableType type);

private:
    friend class FlowchartCompiler;
    VariableType type_;
    std::string key_;
    VariableValue value_;
    VariableValue start_;
};

} // namespace velmo
