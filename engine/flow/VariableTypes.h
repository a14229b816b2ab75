#pragma once
#include "engine/core/Asset.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace velmo {

// The kinds of flowchart variables. The order is the index of the kind in VariableValue.
enum class VariableType { Boolean, Integer, Float, String, GameObject, Asset };

using VariableValue =
    std::variant<bool, int32_t, float, std::string, Ref<GameObject>, std::shared_ptr<Asset>>;

// Private variables are seen by their own flowchart only; public ones also by other flowcharts' text
// substitution (the global flowchart's keys) and by code that looks them up from outside.
enum class VariableScope { Private, Public };

enum class CompareOperator {
    Equals,
    NotEquals,
    LessThan,
    GreaterThan,
    LessThanOrEquals,
    GreaterThanOrEquals
};

enum class SetOperator { Assign, Negate, Add, Subtract, Multiply, Divide };

template <> struct EnumInfo<VariableType> {
    static constexpr std::pair<VariableType, const char*> values[] = {
        {VariableType::Boolean, "Boolean"},       {VariableType::Integer, "Integer"},
        {VariableType::Float, "Float"},           {VariableType::String, "String"},
        {VariableType::GameObject, "GameObject"}, {VariableType::Asset, "Asset"}};
};

template <> struct EnumInfo<VariableScope> {
    static constexpr std::pair<VariableScope, const char*> values[] = {{VariableScope::Private, "Private"},
                                                                       {VariableScope::Public, "Public"}};
};

template <> struct EnumInfo<CompareOperator> {
    static constexpr std::pair<CompareOperator, const char*> values[] = {
        {CompareOperator::Equals, "Equals"},
        {CompareOperator::NotEquals, "NotEquals"},
        {CompareOperator::LessThan, "LessThan"},
        {CompareOperator::GreaterThan, "GreaterThan"},
        {CompareOperator::LessThanOrEquals, "LessThanOrEquals"},
        {CompareOperator::GreaterThanOrEquals, "GreaterThanOrEquals"}};
};

template <> struct EnumInfo<SetOperator> {
    static constexpr std::pair<SetOperator, const char*> values[] = {
        {SetOperator::Assign, "Assign"},     {SetOperator::Negate, "Negate"},
        {SetOperator::Add, "Add"},           {SetOperator::Subtract, "Subtract"},
        {SetOperator::Multiply, "Multiply"}, {SetOperator::Divide, "Divide"}};
};

inline VariableType TypeOfValue(const VariableValue& v) {
    return static_cast<VariableType>(v.index());
}

} // namespace velmo
