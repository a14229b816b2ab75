#include "game/core/UniversalVariableManager.h"

#include "game/core/GameContext.h"

#include "game/core/GlobalFlowchart.h"
#include "game/core/VelmoSaveManager.h"

namespace velmo {

namespace {
struct Registered {
    std::map<std::string, std::string> variables;
};
} // namespace

std::map<std::string, std::string>& UniversalVariableManager::Variables() {
    return GameState<Registered>().variables;
}

void UniversalVariableManager::AddVariable(const std::string& key, const std::string& value) {
    Variables()[key] = value;
}

void UniversalVariableManager::SetInitialValues() {
    auto& main = VelmoSaveManager::Instance().mainData;
    auto& vars = Variables();
    for (const StringVar& saved : main.UniversalVariables())
        if (auto it = vars.find(saved.key); it != vars.end()) it->second = saved.value;
    main.UniversalVariables().clear();
    for (auto& [k, v] : vars)
        main.UniversalVariables().push_back({k, v});
}

void UniversalVariableManager::Reset() {
    GlobalFlowchart* g = GlobalFlowchart::Existing();
    for (StringVar& sv : VelmoSaveManager::Instance().mainData.UniversalVariables())
        if (Variable* v = g ? g->GetVariable(sv.key) : nullptr) {
            Variable copy(v->Type(), v->Key());
            copy.SetValue(v->StartValue());
            sv.value = copy.ToText();
        }
}

} // namespace velmo
