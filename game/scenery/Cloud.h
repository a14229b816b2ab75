#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>

namespace velmo {

// One drifting cloud of a cloud pool; the pool moves it.
class Cloud : public Component {
public:
    float speed = 0;
    Ref<SpriteRenderer> spriteRenderer;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("speed", speed);
        v("spriteRenderer", spriteRenderer);
    }

    void SetSprite(std::shared_ptr<Sprite> sprite);
    // The width the cloud is drawn at now, in world units (0 without a picture).
    float DrawnWidth() const;

protected:
    void Awake() override;
};

} // namespace velmo
