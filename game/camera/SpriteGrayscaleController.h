#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace velmo {

// Greys a "SpriteGrayscale" sprite by grayscaleValue (0 its colours, 1 grey), tweened on request.
class SpriteGrayscaleController : public Component {
public:
    static constexpr const char* VALUE = "_GrayscaleValue";

    Ref<SpriteRenderer> sr;
    float grayscaleValue = 0;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("grayscaleValue", grayscaleValue);
    }

    void TweenGrayscale(float to, float duration);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Tween tween_;
};

} // namespace velmo
