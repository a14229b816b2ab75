#include "game/core/GlobalVariableLibrary.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/core/GameContext.h"
#include "game/core/GlobalFlowchart.h"

#include <map>

namespace velmo {

namespace {
struct RunState {
    std::shared_ptr<GlobalVariableLibrary> library;
    const Resources* resources = nullptr; // whose content it was made from
};

// Fills every field the library left empty: from the folder's asset of that key, else a stand-in.
struct FillMissing {
    std::map<std::string, std::shared_ptr<VariableAsset>> byKey;
    std::vector<std::string> standIns;
    template <class A> void operator()(const char* name, std::shared_ptr<A>& field) {
        if (field) return;
        auto it = byKey.find(name);
        if (it != byKey.end()) {
            field = std::dynamic_pointer_cast<A>(it->second);
            if (!field)
                Log::Error("Global variable '{}' ('{}') is not of the kind code reads it as", name,
                           it->second->Path());
        }
        if (field) return;
        field = std::make_shared<A>();
        field->key = name;
        standIns.push_back(name);
    }
};
} // namespace

GlobalVariableLibrary* GlobalVariableLibrary::Instance() {
    Resources& resources = Engine::Get().GetResources();
    RunState& run = GameState<RunState>();
    if (run.library && run.resources == &resources) return run.library.get();
    run.resources = &resources;
    run.library = resources.Load<GlobalVariableLibrary>(RESOURCE_PATH);
    const bool shipped = run.library != nullptr;
    if (!shipped) run.library = std::make_shared<GlobalVariableLibrary>();
    FillMissing fill;
    for (auto& asset :
         resources.LoadAll<VariableAsset>(GlobalFlowchart::GLOBAL_VARIABLE_RESOURCE_FOLDER_PATH))
        fill.byKey.emplace(asset->Key(), asset);
    run.library->Fields(fill);
    if (!shipped) {
        Log::Info("No '{}' in the content: the variables code reads are taken from '{}' by key",
                  RESOURCE_PATH, GlobalFlowchart::GLOBAL_VARIABLE_RESOURCE_FOLDER_PATH);
    } else if (!fill.standIns.empty()) {
        std::string names;
        for (auto& n : fill.standIns)
            names += (names.empty() ? "'" : ", '") + n + "'";
        Log::Warning("'{}' names no variable asset for {}, and '{}' has none: they read as their defaults",
                     RESOURCE_PATH, names, GlobalFlowchart::GLOBAL_VARIABLE_RESOURCE_FOLDER_PATH);
    }
    return run.library.get();
}

} // namespace velmo
