#pragma once
#include <string>

namespace velmo {

// One flowchart's variables inside a save point: `data` is a compact JSON text of a FlowchartData.
struct SaveDataItem {
    std::string dataType;
    std::string data;
    template <class V> void Fields(V& v) {
        v("dataType", dataType);
        v("data", data);
    }
    static constexpr const char* FLOWCHART_DATA = "FlowchartData";
    static constexpr const char* NARRATIVE_LOG_DATA = "NarrativeLogData";
};

} // namespace velmo
