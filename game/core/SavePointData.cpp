#include "game/core/SavePointData.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"

#include "engine/flow/FlowchartData.h"
#include "engine/flow/NarrativeLog.h"
#include "game/core/RecordJson.h"

#include "engine/core/Log.h"
#include "game/core/SavePointParts.h"
#include "game/core/SceneLoad.h"
#include "game/core/VelmoMainManager.h"

#include <memory>

namespace velmo {

SavePointData SavePointData::Create(const std::string& key, const std::string& description,
                                    const std::string& scene) {
    SavePointData d;
    d.savePointKey = key;
    d.savePointDescription = description;
    d.sceneName = scene;
    return d;
}

std::string SavePointData::Encode(const std::string& key, const std::string& description,
                                  const std::string& scene) {
    SavePointData d = Create(key, description, scene);
    SavePointParts::Capture(d);
    return d.ToJsonText();
}

bool SavePointData::Decode(const std::string& text) {
    SavePointData d;
    std::string error;
    if (!FromJsonText(text, d, error)) {
        Log::Error("The save point cannot be loaded, nothing was changed: {}", error);
        return false;
    }
    VelmoMainManager::ResetGame(false, false);
    SavePointParts::ApplyOnDecode(d);
    // Back to the saved room through the scene pipeline; the snapshot is restored before the room's new
    // save point is recorded.
    auto copy = std::make_shared<SavePointData>(d);
    SceneLoadSetting s;
    s.targetType = TargetSceneToMoveType::SceneName;
    s.sceneName = d.sceneName;
    s.fadeType = SceneLoadFadeType::FadeIn;
    s.fadeColor = {0, 0, 0, 1};
    s.fadeTimer = 0.75f;
    s.waitTimer = 1;
    s.moveToPosition = d.charPos.xy();
    s.playerControl = d.playerControllable;
    s.onSceneLoadedActionBeforeSave = [copy](Scene& scene, LoadSceneMode) { Restore(*copy, scene.Name()); };
    SceneLoad::MoveScene(s, false);
    return true;
}

void SavePointData::Restore(SavePointData& d, const std::string& loadedSceneName) {
    if (loadedSceneName != d.sceneName) return;
    SavePointParts::Restore(d);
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
        if (item.dataType == SaveDataItem::FLOWCHART_DATA) {
            FlowchartData fd;
            if (!FlowchartData::FromText(item.data, fd, error)) {
                error = "save point: flowchart item " + std::to_string(i) + ": " + error;
                return false;
            }
        } else if (item.dataType == SaveDataItem::NARRATIVE_LOG_DATA) {
            NarrativeLog probe;
            if (!probe.LoadHistory(item.data, &error)) {
                error = "save point: narrative log item " + std::to_string(i) + ": " + error;
                return false;
            }
        }
    }
    out = std::move(d);
    return true;
}

} // namespace velmo
