#include "game/core/SavePointData.h"

#include "game/core/FlowchartData.h"
#include "game/core/RecordJson.h"

namespace velmo {

SavePointData SavePointData::Create(const std::string& key, const std::string& description,
                                    const std::string& scene) {
    SavePointData d;
    d.savePointKey = key;
    d.savePointDescription = description;
    d.sceneName = scene;
    return d;
}

std::string SavePointData::ToJsonText() {
    return RecordJson::Dump(*this, 4);
}

bool SavePointData::FromJsonText(const std::string& text, SavePointData& out, std::string& error) {
    SavePointData d;
    if (!RecordJson::Parse(text, d, error)) {
        error = "save point: " + error;
        return false;
    }
    for (size_t i = 0; i < d.saveDataItems.size(); ++i) {
        const SaveDataItem& item = d.saveDataItems[i];
        if (item.dataType != SaveDataItem::FLOWCHART_DATA) continue;
        FlowchartData fd;
        if (!RecordJson::Parse(item.data, fd, error)) {
            error = "save point: flowchart item " + std::to_string(i) + ": " + error;
            return false;
        }
    }
    out = std::move(d);
    return true;
}

} // namespace velmo
