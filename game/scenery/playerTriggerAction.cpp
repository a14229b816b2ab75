/*
 * Carries out one scene action when an object tagged "Player" enters the trigger. Start caches the
 * camera, OnTriggerEnter filters the collider, and Fire acts and then destroys the trigger's own
 * object unless dontDestroy is set. A missing target or camera turns its action into a no-op, yet
 * the trigger is still used up.
 */
#include "game/scenery/playerTriggerAction.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"

namespace velmo {

void playerTriggerAction::Start() {
    cam = VelmoMainCamera::Instance();
}

void playerTriggerAction::Fire() {
    GameObject* o = obj.Get();
    VelmoMainCamera* c = cam.Get();
    switch (TypeTrigger) {
    case triggerType::activator:
        if (o) o->SetActive(true);
        break;
    case triggerType::deactivator:
        if (o) o->SetActive(false);
        break;
    case triggerType::destroyer:
        if (o) Engine::Get().Destroy(o);
        break;
    case triggerType::instantiator:
        // Here obj only marks the place: the copy gets its parent and position, or neither when
        // obj is null.
        if (objTemplate)
            Engine::Get().Scenes().Instantiate(*objTemplate, o ? o->Parent() : nullptr,
                                               o ? std::optional<Vec3>(o->transform.Position())
                                                 : std::nullopt);
        else
            Log::Warning("Trigger '{}' has no template ('objTemplate') to copy", gameObject()->Path());
        break;
    case triggerType::leftMovementBound:
        // Holding the left side means allowing right only, so the left cases write rightOnly and
        // the right cases leftOnly.
        if (c) c->rightOnly = true;
        break;
    case triggerType::leftMovementFree:
        if (c) c->rightOnly = false;
        break;
    case triggerType::rightMovementBound:
        if (c) c->leftOnly = true;
        break;
    case triggerType::rightMovementFree:
        if (c) c->leftOnly = false;
        break;
    }
    if (!dontDestroy) Engine::Get().Destroy(gameObject());
}

void playerTriggerAction::OnTriggerEnter(Collider& other) {
    if (other.gameObject()->CompareTag("Player")) Fire();
}

} // namespace velmo
