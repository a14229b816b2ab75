#include "game/core/SavePointData.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"

#include "engine/flow/FlowchartData.h"
#include "game/core/RecordJson.h"

#include "engine/core/Log.h"
#include "engine/flow/FlowRuntime.h"
#include "engine/flow/Flowchart.h"
#include "game/core/MapNodeCanvas.h"
#include "game/core/VelmoMainManager.h"

#include <algorithm>
#include <set>

namespace velmo {

SavePointData SavePointData::Create(const std::string& key, const std::string& description,
                                    const std::string& scene) {
    SavePointData d;
    d.savePointKey = key;
    d.savePointDescription = description;
    d.sceneName = scene;
    return d;
}

SavePointData::Hooks& SavePointData::GetHooks() {
    static Hooks hooks;
    return hooks;
}

std::string SavePointData::Encode(const std::string& key, const std::string& description,
                                  const std::string& scene) {
    auto& h = GetHooks();
    SavePointData d = Create(key, description, scene);
    if (h.chapter) d.chapter = h.chapter();
    if (auto nav = h.navigator ? h.navigator() : std::nullopt) {
        d.navigator = *nav;
        if (h.navigatorTargetRoomId) d.navigatorTargetRoomId = h.navigatorTargetRoomId();
        if (h.navigatorTargetObjectName) d.navigatorTargetObjectName = h.navigatorTargetObjectName();
    }
    if (auto f = h.follower ? h.follower() : std::nullopt) d.follower = *f;
    if (FlowRuntime* rt = FlowRuntime::TryGet())
        for (Flowchart* fc : rt->FindAllFlowcharts(true))
            d.saveDataItems.push_back({SaveDataItem::FLOWCHART_DATA, FlowchartData::Encode(*fc).ToText()});
    if (auto map = Engine::Get().GetResources().Load<MapNodeCanvas>(MapNodeCanvas::RESOURCE_PATH))
        d.blockedGateIdList = map->GetBlockedGateIdList();
    if (h.cameraPosition) d.cameraPos = h.cameraPosition();
    if (h.playerExists && h.playerExists()) {
        if (h.playerPosition) d.charPos = h.playerPosition();
        if (h.playerControllable) d.playerControllable = h.playerControllable();
        if (h.playerFlipX) d.flipX = h.playerFlipX();
    }
    if (SessionData* s = VelmoMainManager::CurrentSessionData()) d.sessionData = *s;
    if (h.dialogueLog) d.logDialogList = h.dialogueLog();
    if (h.onceList) d.encounteredCommandOnceList = h.onceList();
    return d.ToJsonText();
}

bool SavePointData::Decode(const std::string& text) {
    SavePointData d;
    std::string error;
    if (!FromJsonText(text, d, error)) {
        Log::Error("The save point cannot be loaded, nothing was changed: {}", error);
        return false;
    }
    auto& h = GetHooks();
    VelmoMainManager::ResetGame(false, false);
    if (h.resetTouchButtons) h.resetTouchButtons();
    if (h.setChapter) h.setChapter(d.chapter);
    if (h.setDialogueLog) {
        auto log = d.logDialogList;
        // Only the newest lines are kept, whatever the file holds.
        if (log.size() > static_cast<size_t>(VelmoMainManager::LOG_DIALOG_LIMIT))
            log.erase(log.begin(), log.end() - VelmoMainManager::LOG_DIALOG_LIMIT);
        h.setDialogueLog(std::move(log));
    }
    if (h.requestSceneChange) h.requestSceneChange(d);
    return true;
}

void SavePointData::Restore(SavePointData& d, const std::string& loadedSceneName) {
    if (loadedSceneName != d.sceneName) return;
    auto& h = GetHooks();
    for (const SaveDataItem& item : d.saveDataItems) {
        if (item.dataType != SaveDataItem::FLOWCHART_DATA) continue;
        FlowchartData fd;
        std::string error;
        if (!FlowchartData::FromText(item.data, fd, error)) {
            Log::Error("Failed to decode Flowchart save data item");
            break;
        }
        fd.Decode();
    }
    if (h.setOnceList) {
        std::vector<std::string> once;
        std::set<std::string> seen;
        for (auto& k : d.encounteredCommandOnceList)
            if (seen.insert(k).second) once.push_back(k);
        h.setOnceList(std::move(once));
    }
    if (h.repairContext) d.RepairData(h.repairContext());
    if (h.setCameraPosition) h.setCameraPosition(d.cameraPos);
    if (h.placePlayer) h.placePlayer(d.charPos, d.flipX);
    VelmoMainManager::SetCurrentSessionData(d.sessionData);
    if (auto map = Engine::Get().GetResources().Load<MapNodeCanvas>(MapNodeCanvas::RESOURCE_PATH))
        map->SetBlockedGatesFromIdList(d.blockedGateIdList);
    if (d.navigator != NavigatorManager::NavigatorType::None && h.restoreNavigator) h.restoreNavigator(d);
    if (d.follower != FollowerManager::FollowerType::None && h.restoreFollower) h.restoreFollower(d);
    if (h.savePointLoaded) h.savePointLoaded(d.savePointKey);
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
        if (!FlowchartData::FromText(item.data, fd, error)) {
            error = "save point: flowchart item " + std::to_string(i) + ": " + error;
            return false;
        }
    }
    out = std::move(d);
    return true;
}

} // namespace velmo
