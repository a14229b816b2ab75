#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

class Flowchart;

template <class T> struct FlowchartVar {
    std::string key;
    T value{};
};

// The saved variables of one flowchart: its object's name and every variable of the four plain kinds,
// in the flowchart's order. As JSON: {"flowchartName", "stringVars", "intVars", "floatVars", "boolVars"},
// each list of {"key", "value"}.
struct FlowchartData {
    std::string flowchartName;
    std::vector<FlowchartVar<std::string>> stringVars;
    std::vector<FlowchartVar<int32_t>> intVars;
    std::vector<FlowchartVar<float>> floatVars;
    std::vector<FlowchartVar<bool>> boolVars;

    static FlowchartData Encode(const Flowchart& flowchart);
    // Sets each listed variable that the flowchart has with the same key and kind; returns how many.
    int ApplyTo(Flowchart& flowchart) const;
    // Applies to the flowchart of that name in the loaded scenes (inactive ones too); false when none.
    bool Decode() const;

    nlohmann::ordered_json ToJson() const;
    // Compact text, no line breaks.
    std::string ToText() const;
    static bool FromJson(const nlohmann::json& j, FlowchartData& out, std::string& error);
    static bool FromText(std::string_view text, FlowchartData& out, std::string& error);
};

} // namespace velmo
