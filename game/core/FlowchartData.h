#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace velmo {

template <class T> struct TypedVar {
    std::string key;
    T value{};
    template <class V> void Fields(V& v) {
        v("key", key);
        v("value", value);
    }
};

// Every string, integer, float and bool variable of one flowchart, by the flowchart's object name.
struct FlowchartData {
    std::string flowchartName;
    std::vector<TypedVar<std::string>> stringVars;
    std::vector<TypedVar<int32_t>> intVars;
    std::vector<TypedVar<float>> floatVars;
    std::vector<TypedVar<bool>> boolVars;
    template <class V> void Fields(V& v) {
        v("flowchartName", flowchartName);
        v("stringVars", stringVars);
        v("intVars", intVars);
        v("floatVars", floatVars);
        v("boolVars", boolVars);
    }
};

} // namespace velmo
