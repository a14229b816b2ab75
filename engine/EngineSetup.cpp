#include "engine/EngineSetup.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Platform.h"

#include <memory>

namespace velmo {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Register<BoxCollider>("BoxCollider");
    types.Register<PolygonCollider>("PolygonCollider");
    types.Register<RigidBody>("RigidBody");
}

void AddEngineModules(Engine& engine, EngineSetupOptions options) {
    engine.AddModule(std::make_unique<Platform>(options.window, std::move(options.script)));
    engine.AddModule(std::make_unique<PhysicsWorld>());
}

} // namespace velmo
