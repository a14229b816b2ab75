#include "engine/EngineSetup.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"

#include <memory>

namespace velmo {

void RegisterEngineTypes(TypeRegistry& types) {
    (void)types;
}

void AddEngineModules(Engine& engine, EngineSetupOptions options) {
    auto* platform = static_cast<Platform*>(
        engine.AddModule(std::make_unique<Platform>(options.window, std::move(options.script))));
    engine.AddModule(std::make_unique<InputSystem>(*platform));
}

} // namespace velmo
