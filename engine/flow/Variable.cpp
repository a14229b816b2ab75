#include "engine/flow/Variable.h"

#include "engine/flow/ValueText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmo {

namespace {

// value `op` rhs in T; false on a divide by zero (r untouched).
template <class T> bool Arithmetic(SetOperator op, T a, T b, T& r) {
    switch (op) {
    case SetOperator::Assign:
        r = b;
        break;
    case SetOperator::Negate:
        r = -b;
        break;
    case SetOperator::Add:
        r = a + b;
        break;
    case SetOperator::Subtract:
        r = a - b;
        break;
    case SetOperator::Multiply:
        r = a * b;
        break;
    case SetOperator::Divide:
        if (b == T(0)) return false;
        r = a / b;
        break;
    }
    return true;
}
template <class T> bool Ordered(CompareOperator op, T a, T b, bool equal) {
    switch (op) {
    case CompareOperator::Equals:
        return equal;
    case CompareOperator::NotEquals:
        return !equal;
    case CompareOperator::LessThan:
        return !equal && a < b;
    case CompareOperator::GreaterThan:
        return !equal && a > b;
    case CompareOperator::LessThanOrEquals:
        return equal || a < b;
    case CompareOperator::GreaterThanOrEquals:
        return equal || a > b;
    }
    return false;
}

bool Fail(std::string* error, const char* what) {
    if (error) *error = what;
    return false;
}

constexpr int32_t INT_MAX_V = std::numeric_limits<int32_t>::max();
constexpr int32_t INT_MIN_V = std::numeric_limits<int32_t>::min();

int32_t Saturate(int64_t wide) {
    return static_cast<int32_t>(std::clamp<int64_t>(wide, INT_MIN_V, INT_MAX_V));
}
} // namespace

Variable::Variable(VariableType type, std::string key)
    : type_(type), key_(std::move(key)), value_(ZeroOf(type)), start_(ZeroOf(type)) {}

VariableValue Variable::ZeroOf(VariableType type) {
    switch (type) {
    case VariableType::Boolean:
        return false;
    case VariableType::Integer:
        return int32_t{0};
    case VariableType::Float:
        return 0.0f;
    case VariableType::String:
        return std::string();
    case VariableType::GameObject:
        return Ref<GameObject>();
    case VariableType::Asset:
        return std::shared_ptr<Asset>();
    }
    return false;
}

bool Variable::SetValue(const VariableValue& v) {
    if (TypeOfValue(v) != type_) return false;
    value_ = v;
    return true;
}

bool Variable::SetStartValue(const VariableValue& v) {
    if (TypeOfValue(v) != type_) return false;
    start_ = v;
    return true;
}

bool Variable::GetBool() const {
    auto* p = std::get_if<bool>(&value_);
    return p && *p;
}
int32_t Variable::GetInt() const {
    auto* p = std::get_if<int32_t>(&value_);
    return p ? *p : 0;
}
float Variable::GetFloat() const {
    auto* p = std::get_if<float>(&value_);
    return p ? *p : 0.0f;
}
const std::string& Variable::GetString() const {
    static const std::string empty;
    auto* p = std::get_if<std::string>(&value_);
    return p ? *p : empty;
}
GameObject* Variable::GetGameObject() const {
    auto* p = std::get_if<Ref<GameObject>>(&value_);
    return p ? p->Get() : nullptr;
}
std::shared_ptr<Asset> Variable::GetAsset() const {
    auto* p = std::get_if<std::shared_ptr<Asset>>(&value_);
    return p ? *p : nullptr;
}

std::string Variable::ToText() const {
    switch (type_) {
    case VariableType::Boolean:
        return ValueText::FormatBool(GetBool());
    case VariableType::Integer:
        return ValueText::FormatInt(GetInt());
    case VariableType::Float:
        return ValueText::FormatFloat(GetFloat());
    case VariableType::String:
        return GetString();
    case VariableType::GameObject: {
        GameObject* g = GetGameObject();
        return g ? g->name : std::string();
    }
    case VariableType::Asset: {
        auto a = GetAsset();
        return a ? a->Name() : std::string();
    }
    }
    return {};
}

bool Variable::FromText(std::string_view text) {
    switch (type_) {
    case VariableType::Boolean:
        if (auto b = ValueText::ParseBool(text)) return value_ = *b, true;
        return false;
    case VariableType::Integer:
        if (auto i = ValueText::ParseInt(text)) return value_ = *i, true;
        return false;
    case VariableType::Float:
        if (auto f = ValueText::ParseFloat(text)) return value_ = *f, true;
        return false;
    case VariableType::String:
        value_ = std::string(text);
        return true;
    case VariableType::GameObject:
    case VariableType::Asset:
        return false;
    }
    return false;
}

bool Variable::FloatEquals(float a, float b) {
    float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) <= std::max(1e-6f * scale, std::numeric_limits<float>::min() * 8);
}

bool Variable::SupportsCompare(VariableType type, CompareOperator op) {
    if (type == VariableType::Integer || type == VariableType::Float) return true;
    return op == CompareOperator::Equals || op == CompareOperator::NotEquals;
}

bool Variable::SupportsSet(VariableType type, SetOperator op) {
    switch (type) {
    case VariableType::Boolean:
        return op == SetOperator::Assign || op == SetOperator::Negate;
    case VariableType::Integer:
    case VariableType::Float:
        return true;
    default:
        return op == SetOperator::Assign;
    }
}

bool Variable::Compare(const VariableValue& lhs, CompareOperator op, const VariableValue& rhs) {
    if (lhs.index() != rhs.index()) return false;
    switch (TypeOfValue(lhs)) {
    case VariableType::Boolean: {
        bool a = std::get<bool>(lhs), b = std::get<bool>(rhs);
        return Ordered(op, a, b, a == b) && Variable::SupportsCompare(VariableType::Boolean, op);
    }
    case VariableType::Integer: {
        int32_t a = std::get<int32_t>(lhs), b = std::get<int32_t>(rhs);
        return Ordered(op, a, b, a == b);
    }
    case VariableType::Float: {
        float a = std::get<float>(lhs), b = std::get<float>(rhs);
        return Ordered(op, a, b, FloatEquals(a, b));
    }
    case VariableType::String: {
        bool eq = std::get<std::string>(lhs) == std::get<std::string>(rhs);
        return op == CompareOperator::Equals ? eq : op == CompareOperator::NotEquals && !eq;
    }
    case VariableType::GameObject: {
        bool eq = std::get<Ref<GameObject>>(lhs).Get() == std::get<Ref<GameObject>>(rhs).Get();
        return op == CompareOperator::Equals ? eq : op == CompareOperator::NotEquals && !eq;
    }
    case VariableType::Asset: {
        bool eq = std::get<std::shared_ptr<Asset>>(lhs) == std::get<std::shared_ptr<Asset>>(rhs);
        return op == CompareOperator::Equals ? eq : op == CompareOperator::NotEquals && !eq;
    }
    }
    return false;
}

bool Variable::Evaluate(CompareOperator op, const VariableValue& rhs) const {
    return Compare(value_, op, rhs);
}

bool Variable::Apply(SetOperator op, const VariableValue& rhs, std::string* error) {
    if (TypeOfValue(rhs) != type_) return Fail(error, "the value is of another kind than the variable");
    if (!SupportsSet(type_, op)) return Fail(error, "the operator does not apply to this kind of variable");
    switch (type_) {
    case VariableType::Boolean: {
        bool b = std::get<bool>(rhs);
        value_ = op == SetOperator::Negate ? !b : b;
        return true;
    }
    case VariableType::Integer: {
        int64_t r = 0;
        if (!Arithmetic<int64_t>(op, std::get<int32_t>(value_), std::get<int32_t>(rhs), r))
            return Fail(error, "integer divide by zero");
        value_ = Saturate(r);
        if (r != std::get<int32_t>(value_)) return Fail(error, "integer overflow (the value saturated)");
        return true;
    }
    case VariableType::Float: {
        float r = 0;
        if (!Arithmetic<float>(op, std::get<float>(value_), std::get<float>(rhs), r))
            return Fail(error, "float divide by zero");
        if (!std::isfinite(r)) return Fail(error, "float result out of range");
        value_ = r;
        return true;
    }
    default:
        value_ = rhs;
        return true;
    }
}

} // namespace velmo
