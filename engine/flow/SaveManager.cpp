#include "engine/flow/SaveManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StringUtil.h"
#include "engine/core/Time.h"
#include "engine/flow/FlowRuntime.h"
#include "engine/flow/Flowchart.h"
#include "engine/flow/commands/SavePoint.h"
#include "engine/flow/handlers/SavePointLoaded.h"

namespace velmo {

SaveManager::SaveManager() : history_(std::make_unique<SaveHistoryBase>()) {}

SaveManager::~SaveManager() = default;

void SaveManager::SetHistory(std::unique_ptr<SaveHistoryBase> history) {
    history_ = history ? std::move(history) : std::make_unique<SaveHistoryBase>();
}

SaveHistoryBase& SaveManager::GetSaveHistory() {
    history_->UpdateModifiedDate();
    return *history_;
}

void SaveManager::AddSavePoint(const std::string& key, const std::string& description) {
    Engine* e = Engine::TryGet();
    Scene* active = e ? e->Scenes().GetActiveScene() : nullptr;
    AddSavePoint(key, active ? active->Name() : std::string(), description);
}

void SaveManager::AddSavePoint(const std::string& key, const std::string& sceneName,
                               const std::string& description) {
    history_->AddSavePoint(key, sceneName, description);
    savePointAdded.Emit(key, description);
}

void SaveManager::Load(const std::string& key) {
    SetPendingAction([this, key] {
        if (!loadSavedGame) {
            Log::Error("No saved game reader is installed to load '{}'", key);
            return;
        }
        loadSavedGame(key);
    });
}

void SaveManager::SetPendingAction(std::function<void()> action) {
    pending_ = std::move(action);
    pendingFrame_ = Time::frameCount;
}

void SaveManager::NotifySavePointLoaded(const std::string& key) {
    savePointLoaded.Emit(key);
    SetPendingAction([key] {
        SavePointLoaded::NotifyEventHandlers(key);
        FlowRuntime* rt = FlowRuntime::TryGet();
        if (!rt) return;
        for (Flowchart* fc : rt->ActiveFlowcharts()) {
            std::vector<SavePoint*> points;
            fc->GetCommands(points);
            for (SavePoint* p : points)
                if (p->resumeOnLoad && StringUtil::EqualsIgnoreCase(p->GetSavePointKey(), key)) {
                    fc->ExecuteBlock(p->ParentBlock(), p->CommandIndex() + 1);
                    return;
                }
        }
    });
}

bool SaveManager::ExecuteStartPoint() {
    FlowRuntime* rt = FlowRuntime::TryGet();
    if (!rt) return false;
    for (Flowchart* fc : rt->ActiveFlowcharts()) {
        std::vector<SavePoint*> points;
        fc->GetCommands(points);
        for (SavePoint* p : points)
            if (p->isStartPoint) return fc->ExecuteBlock(p->ParentBlock(), p->CommandIndex());
    }
    return false;
}

void SaveManager::OnWholeSceneLoaded() {
    if (pending_) return;
    SetPendingAction([this] { ExecuteStartPoint(); });
}

void SaveManager::Update() {
    if (!pending_ || pendingFrame_ >= Time::frameCount) return;
    auto action = std::move(pending_);
    pending_ = nullptr;
    action();
}

} // namespace velmo
