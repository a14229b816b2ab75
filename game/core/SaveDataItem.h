#pragma once
#include <string>

namespace velmo {

// One item of a save point: a flowchart's variables (`data` a compact JSON text of a FlowchartData), or
// the runtime's narrative log (`data` its JSON history).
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
