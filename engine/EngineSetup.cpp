#include "engine/EngineSetup.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/flow/FlowRuntime.h"
#include "engine/flow/FlowTypes.h"
#include "engine/platform/Platform.h"

#include <memory>

namespace velmo {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterFlowTypes(types);
}

void AddEngineModules(Engine& engine, EngineSetupOptions options) {
    engine.AddModule(std::make_unique<Platform>(options.window, std::move(options.script)));
    engine.AddModule(std::make_unique<FlowRuntime>());
}

} // namespace velmo
