#include "engine/EngineSetup.h"

#include "engine/audio/AudioRegistration.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldIO.h"
#include "engine/core/TypeRegistry.h"
#include "engine/flow/CustomTag.h"
#include "engine/flow/FlowRuntime.h"
#include "engine/flow/FlowTypes.h"
#include "engine/i18n/LanguageSource.h"
#include "engine/i18n/LocalizationSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Platform.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/AnimatorSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFilter.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PixelPerfectCamera.h"
#include "engine/render/PostEffectStage.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenNotice.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TiledSpriteRenderer.h"
#include "engine/tween/PatrolTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiRegistration.h"
#include "engine/ui/UiSystem.h"

#include <memory>

namespace velmo {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Register<LanguageSource>("LanguageSource");
    types.Register<BoxCollider>("BoxCollider");
    types.Register<PolygonCollider>("PolygonCollider");
    types.Register<RigidBody>("RigidBody");
    RegisterAudioTypes(types);
    types.Register<Sprite>("Sprite");
    types.Register<SpriteSheet>("SpriteSheet");
    types.Register<Material>("Material");
    types.Register<AnimationClip>("AnimationClip");
    types.Register<AnimatorController>("AnimatorController");
    types.Register<SpriteRenderer>("SpriteRenderer");
    types.Operations().Add("SetAlpha", &SpriteRenderer::SetAlpha);
    types.Register<TiledSpriteRenderer>("TiledSpriteRenderer");
    types.Register<Animator>("Animator");
    types.Register<Camera>("Camera");
    types.Register<PixelPerfectCamera>("PixelPerfectCamera");
    types.Register<CameraFilter>("CameraFilter");
    types.Register<ParticleSystem>("ParticleSystem");
    RegisterFlowTypes(types);
    types.Register<CustomTag>("CustomTag");
    types.Register<PatrolTween>("PatrolTween");
    RegisterUiTypes(types);
}

// Modules run each phase in this order (phases: Engine.h): events, then input; physics; the flowchart
// runtime's pending save actions, tweens and animators after routines; the frame, then any notice over it;
// audio at the end. The post-effect stage draws nothing itself: it is one of the renderer's passes.
void AddEngineModules(Engine& engine, EngineSetupOptions options) {
    const EngineConfig& config = engine.Config();
    engine.SetFrame(std::make_unique<FrameBuffer>(config.referenceWidth, config.referenceHeight));
    auto* platform = static_cast<Platform*>(engine.AddModule(
        std::make_unique<Platform>(options.window, std::move(options.script), options.pacer)));
    engine.AddModule(std::make_unique<FlowRuntime>());
    engine.AddModule(std::make_unique<InputSystem>(*platform));
    engine.AddModule(std::make_unique<LocalizationSystem>());
    engine.AddModule(std::make_unique<PhysicsWorld>());
    engine.AddModule(std::make_unique<TweenManager>());
    engine.AddModule(std::make_unique<AudioSystem>());
    engine.AddModule(std::make_unique<AnimatorSystem>());
    engine.AddModule(std::make_unique<UiSystem>(engine.GetResources(), platform));
    auto* renderer =
        static_cast<Renderer*>(engine.AddModule(std::make_unique<Renderer>(engine.GetResources())));
    engine.AddModule(std::make_unique<PostEffectStage>(*renderer));
    engine.AddModule(std::make_unique<ScreenNotice>());
}

} // namespace velmo
