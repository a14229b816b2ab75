#include "game/core/RuntimeSaves.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/flow/FlowRuntime.h"
#include "game/core/GlobalVariableLibrary.h"
#include "game/core/MirelSaveData.h"

#include <memory>

namespace velmo {

SaveManager* RuntimeSaves::Manager() {
    FlowRuntime* rt = FlowRuntime::TryGet();
    return rt ? &rt->Saves() : nullptr;
}

SaveHistory* RuntimeSaves::History() {
    SaveManager* m = Manager();
    if (!m) return nullptr;
    auto* h = dynamic_cast<SaveHistory*>(&m->History());
    if (!h) {
        m->SetHistory(std::make_unique<SaveHistory>());
        h = static_cast<SaveHistory*>(&m->History());
    }
    return h;
}

SaveHistory* RuntimeSaves::GetSaveHistory() {
    SaveHistory* h = History();
    if (h) h->UpdateModifiedDate();
    return h;
}

void RuntimeSaves::AddSavePoint(const std::string& key, const std::string& description) {
    Scene* s = Engine::Get().Scenes().GetActiveScene();
    AddSavePoint(key, s ? s->Name() : std::string(), description);
}

void RuntimeSaves::AddSavePoint(const std::string& key, const std::string& sceneName,
                                const std::string& description) {
    if (!History()) return;
    Manager()->AddSavePoint(key, sceneName, description);
}

bool RuntimeSaves::ReadSaveHistory(const MirelSaveData* record) {
    SaveManager* m = Manager();
    if (!record || !m) return false;
    m->SetHistory(std::make_unique<SaveHistory>(SaveHistory::Duplicate(record->saveHistory)));
    return true;
}

void RuntimeSaves::Load(const MirelSaveData& record) {
    SaveManager* m = Manager();
    if (!m) return;
    m->SetPendingAction([record] {
        if (ReadSaveHistory(&record)) History()->LoadLatestSavePoint();
    });
}

void RuntimeSaves::Load(const std::string& key) {
    if (SaveManager* m = Manager()) m->Load(key);
}

std::string RuntimeSaves::ChapterText() {
    return std::to_string(GlobalVariableLibrary::Instance()->general_chapter->RuntimeValue());
}

} // namespace velmo
