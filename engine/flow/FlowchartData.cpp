#include "engine/flow/FlowchartData.h"

#include "engine/core/JsonFile.h"
#include "engine/flow/FlowRuntime.h"
#include "engine/flow/Flowchart.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace velmo {

namespace {
constexpr size_t MAX_VARS = 100000;

template <class T> nlohmann::ordered_json ListJson(const std::vector<FlowchartVar<T>>& list) {
    auto a = nlohmann::ordered_json::array();
    for (auto& v : list) {
        if constexpr (std::is_same_v<T, float>) {
            // The shortest text that reads back as the same float: 0.1, not 0.10000000149011612.
            double shortest = std::isfinite(v.value) ? std::stod(fmt::format("{}", v.value)) : 0.0;
            a.push_back({{"key", v.key}, {"value", shortest}});
        } else {
            a.push_back({{"key", v.key}, {"value", v.value}});
        }
    }
    return a;
}

template <class T> bool ReadValue(const nlohmann::json& j, T& out) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
    } else if constexpr (std::is_same_v<T, int32_t>) {
        if (!j.is_number_integer()) return false;
        auto i = j.get<int64_t>();
        if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return false;
        out = static_cast<int32_t>(i);
    } else {
        if (!j.is_number()) return false;
        double d = j.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
        out = static_cast<float>(d);
    }
    return true;
}

template <class T>
bool ReadList(const nlohmann::json& j, const char* name, std::vector<FlowchartVar<T>>& out,
              std::string& error) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_array() || it->size() > MAX_VARS) {
        error = std::string("'") + name + "' must be a list";
        return false;
    }
    for (auto& e : *it) {
        FlowchartVar<T> v;
        if (!e.is_object() || !e.contains("key") || !e["key"].is_string() || !e.contains("value") ||
            !ReadValue(e["value"], v.value)) {
            error = std::string("a bad entry in '") + name + "'";
            return false;
        }
        v.key = e["key"].get<std::string>();
        out.push_back(std::move(v));
    }
    return true;
}
} // namespace

FlowchartData FlowchartData::Encode(const Flowchart& flowchart) {
    FlowchartData d;
    d.flowchartName = flowchart.GetName();
    for (Variable* v : flowchart.Variables()) {
        switch (v->Type()) {
        case VariableType::String:
            d.stringVars.push_back({v->Key(), v->GetString()});
            break;
        case VariableType::Integer:
            d.intVars.push_back({v->Key(), v->GetInt()});
            break;
        case VariableType::Float:
            d.floatVars.push_back({v->Key(), v->GetFloat()});
            break;
        case VariableType::Boolean:
            d.boolVars.push_back({v->Key(), v->GetBool()});
            break;
        default:
            break;
        }
    }
    return d;
}

int FlowchartData::ApplyTo(Flowchart& flowchart) const {
    int n = 0;
    auto set = [&](const std::string& key, VariableType type, const VariableValue& value) {
        Variable* v = flowchart.GetVariable(key);
        if (v && v->Type() == type && v->SetValue(value)) ++n;
    };
    for (auto& v : stringVars)
        set(v.key, VariableType::String, v.value);
    for (auto& v : intVars)
        set(v.key, VariableType::Integer, v.value);
    for (auto& v : floatVars)
        set(v.key, VariableType::Float, v.value);
    for (auto& v : boolVars)
        set(v.key, VariableType::Boolean, v.value);
    return n;
}

bool FlowchartData::Decode() const {
    FlowRuntime* rt = FlowRuntime::TryGet();
    Flowchart* fc = rt ? rt->FindFlowchart(flowchartName, true) : nullptr;
    if (!fc) return false;
    ApplyTo(*fc);
    return true;
}

nlohmann::ordered_json FlowchartData::ToJson() const {
    nlohmann::ordered_json j;
    j["flowchartName"] = flowchartName;
    j["stringVars"] = ListJson(stringVars);
    j["intVars"] = ListJson(intVars);
    j["floatVars"] = ListJson(floatVars);
    j["boolVars"] = ListJson(boolVars);
    return j;
}

std::string FlowchartData::ToText() const {
    return ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool FlowchartData::FromJson(const nlohmann::json& j, FlowchartData& out, std::string& error) {
    FlowchartData d;
    if (!j.is_object()) {
        error = "flowchart data must be an object";
        return false;
    }
    if (!j.contains("flowchartName") || !j["flowchartName"].is_string()) {
        error = "flowchart data needs a 'flowchartName'";
        return false;
    }
    d.flowchartName = j["flowchartName"].get<std::string>();
    if (!ReadList(j, "stringVars", d.stringVars, error) || !ReadList(j, "intVars", d.intVars, error) ||
        !ReadList(j, "floatVars", d.floatVars, error) || !ReadList(j, "boolVars", d.boolVars, error))
        return false;
    out = std::move(d);
    return true;
}

bool FlowchartData::FromText(std::string_view text, FlowchartData& out, std::string& error) {
    nlohmann::json j;
    if (!ParseJson(std::string(text), j, error)) return false;
    return FromJson(j, out, error);
}

} // namespace velmo
