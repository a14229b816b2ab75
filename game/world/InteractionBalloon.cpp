#include "game/world/InteractionBalloon.h"
#include "game/core/GameContext.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/render/Animator.h"

namespace velmo {

InteractionBalloon* InteractionBalloon::Instance() {
    if (InteractionBalloon* b = instance_.Get(); b && !b->IsDestroyPending()) return b;
    Engine& engine = Engine::Get();
    std::shared_ptr<Template> tmpl = engine.GetResources().LoadTemplate(RESOURCE_PATH);
    if (!tmpl) {
        bool& logged = GameState<MissingLogged>().value;
        if (!logged) Log::Error("No hint balloon: the resource '{}' is missing", RESOURCE_PATH);
        logged = true;
        return nullptr;
    }
    GameObject* go = engine.Scenes().Instantiate(*tmpl);
    if (!go) return nullptr;
    InteractionBalloon* balloon = go->GetComponentInChildren<InteractionBalloon>(true);
    if (!balloon) {
        Log::Error("The resource '{}' has no InteractionBalloon component", RESOURCE_PATH);
        engine.Destroy(go);
        return nullptr;
    }
    // Registered before it wakes, so its own check in Awake passes.
    instance_ = balloon;
    engine.Scenes().DontDestroyOnLoad(go);
    return balloon;
}

void InteractionBalloon::Awake() {
    if (instance_.Get() != this) {
        Engine::Get().Destroy(gameObject());
        return;
    }
    if (!animator) animator = gameObject()->GetComponentInChildren<Animator>(true);
}

void InteractionBalloon::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

void InteractionBalloon::Show(const std::string& state) {
    gameObject()->SetActive(true);
    Animator* a = animator.Get();
    if (!a) return;
    // Shown again every frame the object is chosen: restart only when the sign changes.
    if (a->CurrentStateName() != state || !shownOnce_) {
        a->Play(state);
        a->Update(0);
        shownOnce_ = true;
    }
}

void InteractionBalloon::Show(Icon icon) {
    Show(std::string(EnumName(icon)));
}

void InteractionBalloon::Hide() {
    gameObject()->SetActive(false);
    shownOnce_ = false;
}

void InteractionBalloon::SetPosition(float x, float y, float z) {
    transform().SetPosition(Vec3{x, y, z});
}

bool InteractionBalloon::IsShown() const {
    return gameObject()->ActiveInHierarchy();
}

} // namespace velmo
