#include "game/scenery/AfterImageManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace velmo {

void AfterImageManager::Awake() {
    if (!afterimagePrefab) {
        Log::Error("After-images '{}' have no template ('afterimagePrefab')", gameObject()->Path());
        return;
    }
    PoolInstaller(INITIAL_POOL);
}

AfterImage* AfterImageManager::Make() {
    if (!afterimagePrefab) return nullptr;
    GameObject* go = Engine::Get().Scenes().Instantiate(*afterimagePrefab, gameObject());
    if (!go) return nullptr;
    AfterImage* image = go->GetComponent<AfterImage>();
    if (!image) image = go->AddComponent<AfterImage>();
    if (made_ == 0) spawnLocal_ = go->transform.localPosition;
    ++made_;
    image->onComplete = [this](AfterImage& done) { BackToPool(done); };
    go->SetActive(false);
    return image;
}

void AfterImageManager::PoolInstaller(int size) {
    for (int i = 0; i < size; ++i)
        if (AfterImage* image = Make()) afterImagePool_.push_back(Ref<AfterImage>(image));
}

void AfterImageManager::BackToPool(AfterImage& image) {
    image.gameObject()->SetActive(false);
    afterImagePool_.push_back(Ref<AfterImage>(&image));
}

void AfterImageManager::Step(float dt) {
    if (!afterimagePrefab || timerMax <= 0) return;
    timer -= dt;
    if (timer > 0) return;
    timer += timerMax;
    AfterImage* image = nullptr;
    while (!image && !afterImagePool_.empty()) {
        image = afterImagePool_.back().Get();
        afterImagePool_.pop_back();
    }
    // A trail faster than its copies fade grows the pool rather than skipping a copy.
    if (!image) image = Make();
    if (!image) return;
    GameObject* go = image->gameObject();
    go->SetParent(isLocal ? gameObject() : nullptr, true);
    const Vec2 at = transform().TransformPoint({spawnLocal_.x, spawnLocal_.y});
    image->Spawn({at.x, at.y, transform().Position().z + spawnLocal_.z}, sprite.Get());
}

void AfterImageManager::Update() {
    Step(Time::deltaTime);
}

} // namespace velmo
