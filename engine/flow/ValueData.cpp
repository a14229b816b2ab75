#include "engine/flow/ValueData.h"

#include "engine/core/FieldIO.h"
#include "engine/flow/Flowchart.h"

namespace velmo {

namespace {
// {"variable": "key"} of the flowchart being read, of the wanted kind (any kind when wantAny).
Variable* ReadVariableObject(const nlohmann::json& j, const FieldSite& s, VariableType want, bool wantAny) {
    if (j.size() != 1 || !j.contains("variable") || !j["variable"].is_string())
        s.Fail("expected a value or {\"variable\": \"key\"}");
    std::string key = j["variable"].get<std::string>();
    Flowchart* fc = s.ctx.flowchart;
    if (!fc) s.Fail("a variable can only be named inside a flowchart");
    Variable* v = fc->GetVariable(key);
    if (!v) s.Fail("no variable '" + key + "' in this flowchart");
    if (!wantAny && v->Type() != want)
        s.Fail("variable '" + key + "' is " + EnumName(v->Type()) + ", expected " + EnumName(want));
    return v;
}
} // namespace

void VariableRef::ReadContent(const nlohmann::json& j, const FieldSite& s) {
    if (j.is_null()) {
        variable = nullptr;
        return;
    }
    if (!j.is_string()) s.Fail("expected a variable key");
    Flowchart* fc = s.ctx.flowchart;
    if (!fc) s.Fail("a variable can only be named inside a flowchart");
    variable = fc->GetVariable(j.get<std::string>());
    if (!variable) s.Fail("no variable '" + j.get<std::string>() + "' in this flowchart");
}

void BooleanData::ReadContent(const nlohmann::json& j, const FieldSite& s) {
    if (j.is_object()) {
        variable = ReadVariableObject(j, s, VariableType::Boolean, false);
        return;
    }
    fieldio::Read(j, value, s);
}

void IntegerData::ReadContent(const nlohmann::json& j, const FieldSite& s) {
    if (j.is_object()) {
        variable = ReadVariableObject(j, s, VariableType::Integer, false);
        return;
    }
    fieldio::Read(j, value, s);
}

void FloatData::ReadContent(const nlohmann::json& j, const FieldSite& s) {
    if (j.is_object()) {
        variable = ReadVariableObject(j, s, VariableType::Float, false);
        return;
    }
    fieldio::Read(j, value, s);
}

void StringData::ReadContent(const nlohmann::json& j, const FieldSite& s) {
    if (j.is_object()) {
        variable = ReadVariableObject(j, s, VariableType::String, false);
        return;
    }
    fieldio::Read(j, value, s);
}

bool VariableData::CoerceTo(VariableType type) {
    if (variable) return variable->Type() == type;
    if (TypeOfValue(literal) == type) return true;
    if (type == VariableType::Float && TypeOfValue(literal) == VariableType::Integer) {
        literal = static_cast<float>(std::get<int32_t>(literal));
        return true;
    }
    // An empty reference serves either reference kind.
    if (type == VariableType::Asset && nullLiteral) {
        literal = std::shared_ptr<Asset>();
        return true;
    }
    return false;
}

void VariableData::ReadContent(const nlohmann::json& j, const FieldSite& s) {
    present = true;
    if (j.is_boolean()) {
        literal = j.get<bool>();
    } else if (j.is_number_integer() || j.is_number_unsigned()) {
        int32_t i = 0;
        fieldio::Read(j, i, s);
        literal = i;
    } else if (j.is_number_float()) {
        float f = 0;
        fieldio::Read(j, f, s);
        literal = f;
    } else if (j.is_string()) {
        literal = j.get<std::string>();
    } else if (j.is_null()) {
        literal = Ref<GameObject>();
        nullLiteral = true;
    } else if (j.is_object() && j.contains("objectRef")) {
        // The reference is filled once the scene is built; the variant must not change after this.
        literal = Ref<GameObject>();
        fieldio::Read(j, std::get<Ref<GameObject>>(literal), s);
    } else if (j.is_object() && j.contains("asset")) {
        if (j.size() != 1) s.Fail("expected {\"asset\": \"resource path\"}");
        std::shared_ptr<Asset> a;
        fieldio::Read(j["asset"], a, s);
        literal = std::move(a);
    } else if (j.is_object()) {
        variable = ReadVariableObject(j, s, VariableType::Boolean, true);
    } else {
        s.Fail(std::string("expected a value, got ") + j.type_name());
    }
}

} // namespace velmo
