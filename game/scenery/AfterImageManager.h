#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scenery/AfterImage.h"

#include <memory>
#include <vector>

namespace velmo {

// Leaves a trail of after-images of a sprite, one every timerMax seconds, from a pool that grows when the
// trail outpaces it. Each copy starts where the template places it under this object.
class AfterImageManager : public Component {
public:
    static constexpr int INITIAL_POOL = 5;

    Ref<SpriteRenderer> sprite;
    std::shared_ptr<Template> afterimagePrefab;
    float timerMax = 0.2f;
    float timer = 0;
    bool isLocal = true;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("sprite", sprite);
        v("afterimagePrefab", afterimagePrefab);
        v("timerMax", timerMax);
        v("isLocal", isLocal);
    }
    void PoolInstaller(int size);
    void BackToPool(AfterImage& image);
    void Step(float dt);
    int PoolSize() const { return static_cast<int>(afterImagePool_.size()); }
    int Made() const { return made_; }

protected:
    void Awake() override;
    void Update() override;

private:
    AfterImage* Make();
    std::vector<Ref<AfterImage>> afterImagePool_;
    Vec3 spawnLocal_{0, 0, 0};
    int made_ = 0;
};

} // namespace velmo
