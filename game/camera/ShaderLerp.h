#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

#include <string>

namespace velmo {

// Drives one float of its renderer's material (the disintegration of a "Dissolve" sprite) toward a
// target over time. A new lerp replaces one still running.
class ShaderLerp : public Component {
public:
    Ref<SpriteRenderer> targetRenderer;
    std::string variable;
    float desintegrateVal = 0;
    bool doLerp = false;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("variable", variable);
        v("desintegrateVal", desintegrateVal);
    }

    void DoLerp(float target, float dur);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Feed();
    Tween lerp_;
};

} // namespace velmo
