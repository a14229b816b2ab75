#include "engine/EngineSetup.h"

#include "engine/audio/AudioRegistration.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldIO.h"
#include "engine/core/TypeRegistry.h"
#include "engine/i18n/LanguageSource.h"
#include "engine/i18n/LocalizationSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Platform.h"
#include "engine/tween/TweenManager.h"

#include <memory>

namespace velmo {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Register<LanguageSource>("LanguageSource");
    types.Register<BoxCollider>("BoxCollider");
    types.Register<PolygonCollider>("PolygonCollider");
    types.Register<RigidBody>("RigidBody");
    RegisterAudioTypes(types);
}

// Frame order of the modules' phases: events, input, physics, tweens (see Engine.h).
void AddEngineModules(Engine& engine, EngineSetupOptions options) {
    auto* platform = static_cast<Platform*>(
        engine.AddModule(std::make_unique<Platform>(options.window, std::move(options.script))));
    engine.AddModule(std::make_unique<InputSystem>(*platform));
    engine.AddModule(std::make_unique<LocalizationSystem>());
    engine.AddModule(std::make_unique<PhysicsWorld>());
    engine.AddModule(std::make_unique<TweenManager>());
    engine.AddModule(std::make_unique<AudioSystem>());
}

} // namespace velmo
