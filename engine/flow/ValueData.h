#pragma once
#include "engine/flow/Variable.h"

#include <nlohmann/json.hpp>

#include <string>

namespace velmo {

struct FieldSite;

// Command fields that hold either a literal or a variable of the command's own flowchart. Content writes
// the literal as it stands (`5`, `"text"`, `true`) or {"variable": "key"}; the variable is found when the
// flowchart is read, so a missing key or a variable of the wrong kind is a load error.
// These small holders are one family, kept in one file.

// A variable of the flowchart, written as its key.
struct VariableRef {
    Variable* variable = nullptr;
    void ReadContent(const nlohmann::json& j, const FieldSite& s);
    explicit operator bool() const { return variable != nullptr; }
    Variable* operator->() const { return variable; }
};

struct BooleanData {
    bool value = false;
    Variable* variable = nullptr;
    bool Value() const { return variable ? variable->GetBool() : value; }
    void ReadContent(const nlohmann::json& j, const FieldSite& s);
};

struct IntegerData {
    int32_t value = 0;
    Variable* variable = nullptr;
    int32_t Value() const { return variable ? variable->GetInt() : value; }
    void ReadContent(const nlohmann::json& j, const FieldSite& s);
};

struct FloatData {
    float value = 0;
    Variable* variable = nullptr;
    float Value() const { return variable ? variable->GetFloat() : value; }
    void ReadContent(const nlohmann::json& j, const FieldSite& s);
};

struct StringData {
    std::string value;
    Variable* variable = nullptr;
    const std::string& Value() const { return variable ? variable->GetString() : value; }
    void ReadContent(const nlohmann::json& j, const FieldSite& s);
};

// A value of any kind: a literal (bool, number, string, {"objectRef": ...}, {"asset": "path"}) or a
// variable. Commands that know the kind they need call CoerceTo once when they are loaded.
struct VariableData {
    VariableValue literal;
    Variable* variable = nullptr;
    bool present = false;
    bool nullLiteral = false;

    // No copy: the current value, or the literal.
    const VariableValue& Value() const { return variable ? variable->Value() : literal; }
    VariableType Type() const { return variable ? variable->Type() : TypeOfValue(literal); }
    // Makes the literal fit the kind (an integer literal serves a float); false when it cannot.
    bool CoerceTo(VariableType type);
    void ReadContent(const nlohmann::json& j, const FieldSite& s);
};

} // namespace velmo
