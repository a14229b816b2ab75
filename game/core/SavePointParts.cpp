#include "game/core/SavePointParts.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/flow/FlowRuntime.h"
#include "engine/flow/Flowchart.h"
#include "engine/flow/FlowchartData.h"
#include "game/core/GameContext.h"
#include "game/core/GlobalFlowchart.h"
#include "game/core/GlobalVariableLibrary.h"
#include "game/core/MapNodeCanvas.h"
#include "game/core/RuntimeSaves.h"
#include "game/core/SavePointData.h"
#include "game/core/VelmoMainManager.h"
#include "game/core/services/CameraService.h"
#include "game/core/services/CompanionService.h"
#include "game/core/services/PlayerService.h"
#include "game/core/services/ProgressService.h"
#include "game/core/services/TouchOverlayService.h"

#include <iterator>
#include <set>

namespace velmo {

namespace {
constexpr const char* CALLER = "'SavePoint'";

GlobalFlowchart* Global() {
    return GlobalFlowchart::GetFlowchart();
}

std::shared_ptr<MapNodeCanvas> Map() {
    return Engine::Get().GetResources().Load<MapNodeCanvas>(MapNodeCanvas::RESOURCE_PATH);
}

// One part of the snapshot: how it is captured, what a load applies at once, what it restores in the
// saved room. Any of the three may be absent.
struct Part {
    const char* name;
    void (*capture)(SavePointData&);
    void (*onDecode)(const SavePointData&);
    void (*restore)(SavePointData&);
};

GlobalVariableLibrary& Library() {
    return *GlobalVariableLibrary::Instance();
}

void CaptureChapter(SavePointData& d) {
    d.chapter = Library().general_chapter->RuntimeValue();
}
void DecodeChapter(const SavePointData& d) {
    Library().general_chapter->SetRuntimeValue(d.chapter);
}

void DecodeTouchButtons(const SavePointData&) {
    if (auto* touch = Service<TouchOverlayService>(CALLER)) touch->ResetButtons();
}

void CaptureDialogueLog(SavePointData& d) {
    if (Global()) d.logDialogList = Global()->logDialogList;
}
void DecodeDialogueLog(const SavePointData& d) {
    if (!Global()) return;
    auto log = d.logDialogList;
    // Only the newest lines are kept, whatever the file holds.
    if (log.size() > static_cast<size_t>(VelmoMainManager::LOG_DIALOG_LIMIT))
        log.erase(log.begin(), log.end() - VelmoMainManager::LOG_DIALOG_LIMIT);
    Global()->logDialogList = std::move(log);
}

void CaptureFlowcharts(SavePointData& d) {
    if (FlowRuntime* rt = FlowRuntime::TryGet())
        for (Flowchart* fc : rt->FindAllFlowcharts(true))
            d.saveDataItems.push_back({SaveDataItem::FLOWCHART_DATA, FlowchartData::Encode(*fc).ToText()});
}
// Items in their saved order: flowchart variables, and the runtime's narrative log where a record
// carries one. One that does not decode ends the walk.
void RestoreSaveDataItems(SavePointData& d) {
    FlowRuntime* rt = FlowRuntime::TryGet();
    for (const SaveDataItem& item : d.saveDataItems) {
        std::string error;
        bool decoded = true;
        if (item.dataType == SaveDataItem::FLOWCHART_DATA) {
            FlowchartData fd;
            decoded = FlowchartData::FromText(item.data, fd, error);
            if (decoded) fd.Decode();
        } else if (item.dataType == SaveDataItem::NARRATIVE_LOG_DATA && rt) {
            decoded = rt->Narrative().LoadHistory(item.data, &error);
        }
        if (!decoded) {
            Log::Error("Failed to decode Flowchart save data item");
            break;
        }
    }
}

void CaptureOnceList(SavePointData& d) {
    if (Global()) d.encounteredCommandOnceList = Global()->encounteredCommandOnceList;
}
void RestoreOnceList(SavePointData& d) {
    if (!Global()) return;
    std::vector<std::string> once;
    std::set<std::string> seen;
    for (auto& k : d.encounteredCommandOnceList)
        if (seen.insert(k).second) once.push_back(k);
    Global()->encounteredCommandOnceList = std::move(once);
}

template <class A> auto ReadForRepair(const std::string& k) {
    if (A* a = Library().Find<A>(k)) return a->RuntimeValue();
    Log::Error("The save point's repair reads '{}', which the global variable library does not name", k);
    return decltype(A::value){};
}

// The record is repaired against the story as the flowcharts just restored it, read through the library.
class GlobalRepairContext : public SessionRepairContext {
public:
    int IntVar(const std::string& k) const override { return ReadForRepair<VariableIntAsset>(k); }
    float FloatVar(const std::string& k) const override { return ReadForRepair<VariableFloatAsset>(k); }
    bool BoolVar(const std::string& k) const override { return ReadForRepair<VariableBoolAsset>(k); }
    bool OnceListHas(const std::string& k) const override {
        return Global() && Global()->CheckIfEncounteredCommandOnce(k);
    }
    int PageLibraryLength() const override {
        auto* progress = Service<ProgressService>(CALLER);
        return progress ? progress->PageLibraryLength() : 0;
    }
    QuestSaveData NewQuest(const std::string& key) const override {
        auto* progress = Service<ProgressService>(CALLER);
        return progress ? progress->NewQuest(key) : QuestSaveData{key, 0};
    }
    void UnlockAchievement(const std::string& name) const override {
        if (auto* progress = Service<ProgressService>(CALLER)) progress->UnlockAchievement(name);
    }
};

void RestoreRepair(SavePointData& d) {
    d.RepairData(GlobalRepairContext());
}

void CaptureCameraAndPlayer(SavePointData& d) {
    if (auto* cam = Service<CameraService>(CALLER)) d.cameraPos = cam->Position();
    auto* player = Service<PlayerService>(CALLER);
    if (GameObject* p = player ? player->Object() : nullptr) {
        d.charPos = p->transform.Position();
        d.playerControllable = player->Controllable();
        d.flipX = player->FacingLeft();
    }
}
void RestoreCameraAndPlayer(SavePointData& d) {
    if (auto* cam = Service<CameraService>(CALLER)) cam->SetPosition(d.cameraPos);
    if (auto* player = Service<PlayerService>(CALLER)) player->PlaceAt(d.charPos, d.flipX);
}

void CaptureSession(SavePointData& d) {
    if (SessionData* s = VelmoMainManager::CurrentSessionData()) d.sessionData = *s;
}
void RestoreSession(SavePointData& d) {
    VelmoMainManager::SetCurrentSessionData(d.sessionData);
}

void CaptureBlockedGates(SavePointData& d) {
    if (auto map = Map()) d.blockedGateIdList = map->GetBlockedGateIdList();
}
void RestoreBlockedGates(SavePointData& d) {
    if (auto map = Map()) map->SetBlockedGatesFromIdList(d.blockedGateIdList);
}

void CaptureNavigator(SavePointData& d) {
    if (auto* c = Service<CompanionService>(CALLER)) c->CaptureNavigator(d);
}
void RestoreNavigator(SavePointData& d) {
    if (d.navigator == NavigatorType::None) return;
    if (auto* c = Service<CompanionService>(CALLER)) c->RestoreNavigator(d);
}

void CaptureFollower(SavePointData& d) {
    if (auto* c = Service<CompanionService>(CALLER)) c->CaptureFollower(d);
}
void RestoreFollower(SavePointData& d) {
    if (d.follower == FollowerType::None) return;
    if (auto* c = Service<CompanionService>(CALLER)) c->RestoreFollower(d);
}

void RestoreLoadedSignal(SavePointData& d) {
    if (SaveManager* m = RuntimeSaves::Manager()) m->NotifySavePointLoaded(d.savePointKey);
}

// The order of this list is the order of a load.
constexpr Part PARTS[] = {
    {"touch buttons", nullptr, DecodeTouchButtons, nullptr},
    {"chapter", CaptureChapter, DecodeChapter, nullptr},
    {"dialogue log", CaptureDialogueLog, DecodeDialogueLog, nullptr},
    {"flowcharts and narrative log", CaptureFlowcharts, nullptr, RestoreSaveDataItems},
    {"once-list", CaptureOnceList, nullptr, RestoreOnceList},
    {"repair", nullptr, nullptr, RestoreRepair},
    {"camera and player", CaptureCameraAndPlayer, nullptr, RestoreCameraAndPlayer},
    {"session record", CaptureSession, nullptr, RestoreSession},
    {"blocked gates", CaptureBlockedGates, nullptr, RestoreBlockedGates},
    {"navigator", CaptureNavigator, nullptr, RestoreNavigator},
    {"follower", CaptureFollower, nullptr, RestoreFollower},
    {"loaded signal", nullptr, nullptr, RestoreLoadedSignal},
};
} // namespace

void SavePointParts::Capture(SavePointData& snapshot) {
    for (const Part& p : PARTS)
        if (p.capture) p.capture(snapshot);
}

void SavePointParts::ApplyOnDecode(const SavePointData& snapshot) {
    for (const Part& p : PARTS)
        if (p.onDecode) p.onDecode(snapshot);
}

void SavePointParts::Restore(SavePointData& snapshot) {
    for (const Part& p : PARTS)
        if (p.restore) p.restore(snapshot);
}

} // namespace velmo
