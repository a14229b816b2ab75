#include "game/core/GlobalFlowchart.h"

#include "game/core/GameContext.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "game/core/UniversalVariableManager.h"
#include "game/core/VariableAsset.h"
#include "game/core/VelmoMainManager.h"
#include "game/core/VelmoSaveManager.h"

#include <algorithm>

namespace velmo {

GlobalFlowchart::RunState& GlobalFlowchart::Run() {
    return GameState<RunState>();
}

GlobalFlowchart* GlobalFlowchart::Existing() {
    return Run().instance.Get();
}

GlobalFlowchart* GlobalFlowchart::GetFlowchart() {
    if (!Run().instance) InitInstance();
    return Run().instance.Get();
}

void GlobalFlowchart::InitInstance() {
    if (Run().instantiated) return;
    Run().instantiated = true;
    auto& engine = Engine::Get();
    auto tmpl = engine.GetResources().LoadTemplate(GLOBAL_FLOWCHART_RESOURCE_PATH);
    GameObject* go = nullptr;
    if (tmpl) {
        go = engine.Scenes().Instantiate(*tmpl);
        if (go && !go->GetComponent<GlobalFlowchart>()) {
            Log::Error("The '{}' template has no GlobalFlowchart", GLOBAL_FLOWCHART_RESOURCE_PATH);
            go->AddComponent<GlobalFlowchart>();
        }
    }
    if (!go) {
        // Content without its own template still gets the variables of the variable assets.
        go = engine.Scenes().CreateGameObject(GLOBAL_FLOWCHART_NAME);
        go->AddComponent<GlobalFlowchart>();
    }
}

void GlobalFlowchart::Awake() {
    Run().instance = this;
    Run().instantiated = true;
    gameObject()->name = GLOBAL_FLOWCHART_NAME;
    Engine::Get().Scenes().DontDestroyOnLoad(gameObject()->Root());
    for (auto& asset :
         Engine::Get().GetResources().LoadAll<VariableAsset>(GLOBAL_VARIABLE_RESOURCE_FOLDER_PATH)) {
        Variable* v = AddVariable(asset->GetVariableType(), asset->Key(), VariableScope::Public);
        if (!v) {
            Log::Error("Global variable '{}' is defined twice; '{}' is ignored", asset->Key(), asset->Path());
            continue;
        }
        asset->InitComponent(*v);
    }
    UniversalVariableManager::SetInitialValues();
    Flowchart::Awake();
}

void GlobalFlowchart::OnDestroy() {
    if (Run().instance.Get() == this) Run().instance.Reset();
}

void GlobalFlowchart::Reset(bool resetCommands, bool resetVariables) {
    Flowchart::Reset(resetCommands, resetVariables);
    logDialogList.clear();
    encounteredCommandOnceList.clear();
    for (const StringVar& sv : VelmoSaveManager::Instance().mainData.UniversalVariables()) {
        Variable* v = GetVariable(sv.key);
        if (v && !v->FromText(sv.value))
            Log::Warning("Universal value '{}' of '{}' does not parse; skipped", sv.value, sv.key);
    }
}

void GlobalFlowchart::AddEncounteredCommandOnce(const std::string& onceId) {
    if (!CheckIfEncounteredCommandOnce(onceId)) encounteredCommandOnceList.push_back(onceId);
}

bool GlobalFlowchart::CheckIfEncounteredCommandOnce(const std::string& onceId) const {
    return std::find(encounteredCommandOnceList.begin(), encounteredCommandOnceList.end(), onceId) !=
           encounteredCommandOnceList.end();
}

void GlobalFlowchart::AddLogDialog(const std::string& dialogId, const std::string& characterName) {
    logDialogList.push_back({"", dialogId, characterName});
    while (logDialogList.size() > static_cast<size_t>(VelmoMainManager::LOG_DIALOG_LIMIT))
        logDialogList.erase(logDialogList.begin());
}

} // namespace velmo
