#include "game/world/NPCOrrindiveFlowerController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"

namespace velmo {

void NPCOrrindiveFlowerController::Init(GameObject& container) {
    if (templatePath.empty()) return;
    GameObject* go = Engine::Get().Scenes().Instantiate(templatePath, &container);
    if (!go) {
        Log::Error("NPC '{}': the flower marker template '{}' could not be made", container.name,
                   templatePath);
        return;
    }
    marker_ = Ref<GameObject>(go);
    animator_ = Ref<Animator>(go->GetComponentInChildren<Animator>(true));
    go->transform.localPosition = position_;
    go->SetActive(visible);
}

void NPCOrrindiveFlowerController::SetPosition(Vec3 local) {
    position_ = local;
    if (GameObject* go = marker_.Get()) go->transform.localPosition = local;
}

void NPCOrrindiveFlowerController::SetVisibility(bool shown) {
    visible = shown;
    if (GameObject* go = marker_.Get()) go->SetActive(shown);
}

void NPCOrrindiveFlowerController::Bloom() {
    if (Animator* a = animator_.Get(); a && a->HasState("bloom")) a->Play("bloom");
}

void NPCOrrindiveFlowerController::MoveFlowerToFront() {
    if (GameObject* go = marker_.Get())
        for (SpriteRenderer* r : go->GetComponentsInChildren<SpriteRenderer>(true))
            r->sortingOrder = FRONT_SORTING_ORDER;
}

} // namespace velmo
